// Every list of the main window and its frames, each item a user can pick,
// saved with «Сохранить как» and opened again with «Открыть»: no state the
// window makes is refused, the block read back is the block written, and
// the window shows its lists as they were saved.
//
// The lists are found in the window itself, not named here: combo boxes,
// radio groups, the rows of radio buttons (the section kinds) and check
// boxes, each a list of its two states. A list is
// swept in every state that the picks of other lists make for it: an item
// that changes what another list offers (the load kinds of the span after
// the restraints, the tube sizes after the tube kind) or makes it reachable
// (the composed beam's frame) sweeps that list again in the new state.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "loads/balka_load_frame.h"
#include "loads/rack_load_frame.h"
#include "mainwindow/sect_param_weld_frame.h"
#include "mainwindow/sect_select_com_param_frame.h"
#include "platform/qt/page_control.h"
#include "sectiondata/catalogue_data.h"
#include "sectiondata/standart_profil.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/support/fake_services.h"
#include "tests/loads_core/load_model_fixture.h"

namespace {

using run_test::kErrorBox;
using run_test::WhenShown;

constexpr int kAsk = platform::kMbYesNo | platform::kMbIconQuestion;

// Every item in an optimised build (the sanitized build of CI among them:
// the test programs' own files are compiled without the sanitizers, see
// cmake/VornikHelpers.cmake); in a debug build, where a round trip costs ten
// times as much, fewer states.
#if defined(NDEBUG)
constexpr bool kFullSet = true;
#else
constexpr bool kFullSet = false;
#endif
// Lists longer than this hold catalogue rows (sections, tube sizes and
// walls), each a record of its own rather than a choice of the window:
// their first, middle and last rows are picked.
constexpr int kLongList = 12;
// Picks nested in picks: the section kind, the source of the design forces
// and the lists of its model frame, or the tube kind and its sizes; under
// the sanitizers every list in the state the others leave it.
constexpr int kDepth = kFullSet ? 3 : 1;

// The field of the block at `offset`, for a failure's message.
std::string FieldAt(std::size_t offset) {
    using B = project::SelectProfData;
    static const std::pair<std::size_t, const char*> kFields[] = {
#define FIELD(name) {B::kOff##name, #name}
        FIELD(ElementCount),
        FIELD(Open4),
        FIELD(RsuCount),
        FIELD(GammaC),
        FIELD(L),
        FIELD(LefXZ),
        FIELD(LefXY),
        FIELD(MuXZ),
        FIELD(MuXY),
        FIELD(Rsu),
        FIELD(Qz),
        FIELD(Lc),
        FIELD(Strela),
        FIELD(DeltaLimitN),
        FIELD(EdgeStep),
        FIELD(PerforK),
        FIELD(PerforAlfa),
        FIELD(QyPosition),
        FIELD(SupportScheme),
        FIELD(WeldParamsSet),
        FIELD(WeldKind),
        FIELD(WeldCheckCount),
        FIELD(DvutavrBase),
        FIELD(TavrBase),
        FIELD(SeparatePlateMaterial),
        FIELD(Open245288),
        FIELD(ModelI0),
        FIELD(ModelUnitMass),
        FIELD(ModelRsuX),
        FIELD(ModelSelfWeightRsu),
        FIELD(ModelRestraintStep1),
        FIELD(ModelRestraintStep2),
        FIELD(G1Count),
        FIELD(G1Load),
        FIELD(ModelDeflection),
        FIELD(CorrectedDeflection),
        FIELD(ModelSelfWeightDeflection),
        FIELD(ModelMaxSpan),
        FIELD(EdgeArrangement),
        FIELD(ComposedKind),
        FIELD(PlateThickness),
        FIELD(PlateWidth),
        FIELD(Kf),
        FIELD(Rwf),
        FIELD(ModelMaxima),
        FIELD(RsuSource),
        FIELD(Open287716),
        FIELD(PlateStandard),
        FIELD(PlateGrade),
        FIELD(ProfileMaterial),
        FIELD(PlateMaterial),
        FIELD(Open287880),
        FIELD(GammaNItem),
        FIELD(ProfileStandard),
        FIELD(EdgeStepGiven),
        FIELD(SimpleBeam),
        FIELD(Open474404),
        FIELD(Krn),
        FIELD(Open474416),
        FIELD(FlexCompA),
        FIELD(FlexCompB),
        FIELD(FlexTens),
        FIELD(LimitWidth),
        FIELD(LimitHeight),
        FIELD(CheckCount),
        FIELD(Open494476),
        FIELD(SectionKind),
        FIELD(Series),
        FIELD(SeriesItem),
        FIELD(Open494492),
        FIELD(Gruppa),
        FIELD(ElementClass),
        FIELD(Grade),
        FIELD(Ry),
        FIELD(Ru),
        FIELD(RangeFrom),
        FIELD(RangeTo),
        FIELD(GammaM),
        FIELD(GammaN),
        FIELD(SizeLimitsOn),
        FIELD(Open494561)
#undef FIELD
    };
    const char* name = "?";
    for (const auto& [start, field] : kFields)
        if (start <= offset) name = field;
    return name;
}

// The fields in which two blocks differ.
std::string Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::string out;
    std::string last;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i] && FieldAt(i) != last) {
            last = FieldAt(i);
            out += (out.empty() ? "" : ", ") + last;
        }
    return out;
}

// A list as the user meets it: a combo box, a radio group, or radio
// buttons side by side.
struct List {
    QWidget* widget = nullptr;  // the list, or the parent of its buttons
    gui::ComboBox* combo = nullptr;
    gui::RadioGroup* group = nullptr;
    std::vector<gui::RadioButton*> buttons;
    gui::CheckBox* box = nullptr;  // a check box: item 0 unchecked, 1 checked

    int Count() const {
        return combo != nullptr   ? combo->Count()
               : group != nullptr ? group->Count()
               : box != nullptr   ? 2
                                  : static_cast<int>(buttons.size());
    }
    int Item() const {
        if (combo != nullptr) return combo->ItemIndex();
        if (group != nullptr) return group->ItemIndex();
        if (box != nullptr) return box->isChecked() ? 1 : 0;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked()) return static_cast<int>(i);
        return -1;
    }
    QStringList Items() const {
        if (combo != nullptr) return combo->Items();
        if (group != nullptr) return group->Items();
        if (box != nullptr) return {"☐ " + box->text(), "☑ " + box->text()};
        QStringList out;
        for (const gui::RadioButton* b : buttons) out << b->text();
        return out;
    }
    // The user's pick: the item chosen in the open list, its button clicked.
    void Pick(int item) const {
        if (combo != nullptr) {
            combo->setCurrentIndex(item);
            Q_EMIT combo->activated(item);
        } else if (group != nullptr) {
            group->Button(item)->click();
        } else if (box != nullptr) {
            if (Item() != item) box->click();
        } else {
            buttons[static_cast<std::size_t>(item)]->click();
        }
    }
    // How a failure names the list: its caption and its items.
    std::string Name() const {
        QString caption = group != nullptr ? group->title() : QString();
        if (auto* box = dynamic_cast<QGroupBox*>(widget); box != nullptr && !buttons.empty())
            caption = box->title();
        QStringList items = Items();
        if (items.size() > 6) items = items.mid(0, 3) << "…" << items.last();
        return ("«" + caption.trimmed() + "» (" + items.join(" | ") + ")").toStdString();
    }
};

// The lists of a window in the order its widgets were made (two windows
// made alike give the same lists in the same order).
std::vector<List> FindLists(QWidget& root) {
    std::vector<List> lists;
    for (QWidget* child : root.findChildren<QWidget*>()) {
        if (auto* c = dynamic_cast<gui::ComboBox*>(child)) {
            lists.push_back({child, c, nullptr, {}});
        } else if (auto* g = dynamic_cast<gui::RadioGroup*>(child)) {
            lists.push_back({child, nullptr, g, {}});
        } else if (auto* box = dynamic_cast<gui::CheckBox*>(child)) {
            lists.push_back({child, nullptr, nullptr, {}, box});
        } else if (auto* b = dynamic_cast<gui::RadioButton*>(child)) {
            auto at = std::find_if(lists.begin(), lists.end(),
                                   [&](const List& l) { return l.widget == b->parentWidget(); });
            if (at == lists.end())
                at = lists.insert(lists.end(), List{b->parentWidget(), nullptr, nullptr, {}});
            at->buttons.push_back(b);
        }
    }
    return lists;
}

// The place of a widget in its window's tree, alike in two windows made
// alike: a page by its caption (hiding a tab moves it among its siblings),
// every other widget by its class and its place among its siblings of that
// class.
std::string PlaceOf(const QWidget* widget, const QWidget* root) {
    std::string place;
    for (const QWidget* p = widget; p != nullptr && p != root; p = p->parentWidget()) {
        std::string part;
        if (auto* page = dynamic_cast<const gui::TabSheet*>(p)) {
            part = "page«" + page->Caption().toStdString() + "»";
        } else {
            const char* cls = p->metaObject()->className();
            int index = 0;
            if (const QWidget* parent = p->parentWidget())
                for (const QObject* o : parent->children()) {
                    if (o == p) break;
                    auto* sibling = qobject_cast<const QWidget*>(o);
                    if (sibling != nullptr && !sibling->isWindow() &&
                        std::strcmp(sibling->metaObject()->className(), cls) == 0)
                        ++index;
                }
            part = std::string(cls) + "#" + std::to_string(index);
        }
        place = "/" + part + place;
    }
    return place;
}

// What a list offers and shows at one moment.
struct ListState {
    bool reachable = false;
    QStringList items;
    int item = -1;
    bool operator==(const ListState&) const = default;
};
using Snapshot = std::map<QWidget*, ListState>;

// The composed beam asks for a plate width to suit each tee or I-beam
// picked: the user takes the width it recommends. Its refusal of an upper
// plate on a tee too narrow for one is taken note of. Every other box goes
// to the strict script.
class PlateQuestions : public platform::MessageBoxService {
  public:
    PlateQuestions() : script_(platform::SetMessageBoxService(this)) {}
    ~PlateQuestions() override { platform::SetMessageBoxService(script_); }
    int Show(const std::string& text, const std::string& caption, int flags) override {
        for (const char* start : {"Ширина пластины ", "Рекомендуемая ширина пластины "})
            if (text.rfind(start, 0) == 0) return platform::kIdYes;
        if (text.rfind("Ширина полки тавра недостаточна", 0) == 0) return platform::kIdOk;
        return script_->Show(text, caption, flags);
    }

  private:
    platform::MessageBoxService* script_;
};

// A part of the sweep of every list: the lists found before the section
// kind in the window's order, the section kind picked as the kinds `kinds`
// (consecutive, each swept with the lists it brings), or the lists found
// after it.
struct SweepPart {
    const char* name;
    enum Lists { kBeforeTheKind, kTheKind, kAfterTheKind } lists;
    std::vector<gui::RadioButton * TSelectProfilSectForm::*> kinds;
};

// Parts of comparable cost (a perforated beam's round trips cost most). The
// tubes are swept in the part of the perforated beam, in the state its sweep
// leaves: a perforated beam just picked (its design forces cleared and typed
// again) hides the design-force picture's options for distributed loads
// until the picture is drawn again (as an opened file is), so that the pick
// of the tube kind would change them.
const SweepPart kSweepParts[] = {
    {"ListsBeforeTheSectionKind", SweepPart::kBeforeTheKind, {}},
    {"RolledAndWeldedBeams",
     SweepPart::kTheKind,
     {&TSelectProfilSectForm::RadioButton_Dvutavr, &TSelectProfilSectForm::RadioButton_Weld}},
    {"PerforatedBeamsAndTubes",
     SweepPart::kTheKind,
     {&TSelectProfilSectForm::RadioButtonPerfor, &TSelectProfilSectForm::RadioButton_Tube}},
    {"ComposedBeams", SweepPart::kTheKind, {&TSelectProfilSectForm::RadioButton_ComposedBeam}},
    {"ListsAfterTheSectionKind", SweepPart::kAfterTheKind, {}},
};

class SavedStatesTest : public run_test::RunWindowTest {
  protected:
    SavedStatesTest() {
        path = temp.filePath("sweep.pwkS");
        // A member as the user enters it: an element of 6 m, one row, a steel.
        TypeMember("6", {{"-100", "50", "20", "5", "2", "1.5"}});
        ChooseSteel(2, "С255Б");
        lists = FindLists(w);
    }

    // Whether a user can reach the widget: nothing on the way up is hidden
    // or disabled, but pages whose tabs show (a click on the tab shows them).
    bool Reachable(const QWidget* widget, const QWidget* root = nullptr) const {
        if (root == nullptr) root = &w;
        if (!widget->isEnabledTo(root)) return false;
        for (const QWidget* p = widget; p != nullptr && p != root; p = p->parentWidget()) {
            if (auto* page = dynamic_cast<const gui::TabSheet*>(p)) {
                if (!page->TabVisible()) return false;
                continue;
            }
            if (p->isHidden()) return false;
        }
        return true;
    }
    bool Reachable(const List& l, const QWidget* root = nullptr) const {
        if (l.buttons.empty()) return Reachable(l.widget, root);
        return std::any_of(l.buttons.begin(), l.buttons.end(),
                           [this, root](const gui::RadioButton* b) { return Reachable(b, root); });
    }
    // The tabs on the way to the widget clicked, the outermost first.
    void ShowPagesOf(QWidget* widget) {
        std::vector<gui::TabSheet*> pages;
        for (QWidget* p = widget; p != nullptr && p != &w; p = p->parentWidget())
            if (auto* page = dynamic_cast<gui::TabSheet*>(p)) pages.push_back(page);
        for (auto it = pages.rbegin(); it != pages.rend(); ++it)
            if ((*it)->Owner()->ActivePage() != *it) (*it)->Owner()->setCurrentIndex((*it)->PageIndex());
    }

    // The fields of a model frame for the next load or support (its place,
    // linear or not, the fixed directions) are entries, as the numbers
    // beside them: they are part of the model once «Добавить» stores them.
    bool IsLoadEntry(const List& l) const {
        for (const LoadFrameCore* f : {static_cast<const LoadFrameCore*>(w.BalkaLoadFrame1),
                                       static_cast<const LoadFrameCore*>(w.RackLoadFrame1)})
            for (const QWidget* entry : std::initializer_list<const QWidget*>{
                     f->ComboBox_place, f->CheckBox_Linear, f->CheckBox_Linear_n, f->CheckBox_Tx,
                     f->CheckBox_Tz, f->CheckBox_Ry})
                if (entry != nullptr && l.widget == entry) return true;
        return false;
    }

    Snapshot Take() const {
        Snapshot s;
        for (const List& l : lists) s[l.widget] = {Reachable(l), l.Items(), l.Item()};
        return s;
    }

    // The items of a list that are picked: every one, but of a list of
    // catalogue rows.
    static std::vector<int> ItemsToPick(int count) {
        std::vector<int> items;
        if (count <= kLongList) {
            for (int i = 0; i < count; ++i) items.push_back(i);
            return items;
        }
        for (int i : {0, count / 2, count - 1}) items.push_back(i);
        return items;
    }

    // The questions a pick asks, answered Yes: the beam with a perforated
    // web clears the design forces typed for another kind; the number of
    // spans of the beam model replaces its supports.
    void ExpectQuestionOf(const List& l, int item) {
        if (!l.buttons.empty() && l.buttons[static_cast<std::size_t>(item)] == w.RadioButtonPerfor &&
            !w.RadioButtonPerfor->isChecked() && d().ElementCount > 0)
            boxes.Expect("При выборе балки с перфорированной стенкой будут обнулены все РСУ. Продолжить? ",
                         " ", kAsk, platform::kIdYes);
        TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
        if (l.group == beam.RadioGroup_SupCount && item != l.Item() && !beam.Model.Supports.empty())
            // «выполнение»: the question read «выолнение», a typo.
            boxes.Expect(item == 0 ? "Все закрепления будут удалены. Продолжить выполнение?"
                                   : "При задании опор многопролетной балки все закрепления будут удалены. "
                                     "Продолжить выполнение?",
                         "", kAsk, platform::kIdYes);
    }
    // Design forces cleared by a pick are typed again, as the user must
    // before a save.
    void GiveRowsAgain() {
        if (d().RsuSource != project::kRsuTyped || d().ElementCount == 0 || d().RsuCount[0] > 0) return;
        w.StringGrid_LengthMySelect(1);
        w.BitBtn_Add_RSUClick();
        const run_test::TypedRow row = {"-100", "50", "20", "5", "2", "1.5"};
        for (int c = 0; c < 6; ++c) w.StringGrid_RSU->SetCell(c + 1, 1, row[static_cast<std::size_t>(c)]);
        w.BitBtn_ApplyRSUClick();
    }

    // The model a model source takes its forces from, built once the
    // source is chosen, as the user builds it: a beam of 6 m on two
    // supports with a permanent and a short-term load case, or the rack of
    // two regions with three cases. A project keeps only the model of its
    // source, so a model is built again after a file without it is opened.
    void BuildModelOfTheSource() {
        if (d().RsuSource == project::kRsuBeamModel && w.BalkaLoadFrame1->Model.CaseCount == 0) {
            loads::LoadModel& m = w.BalkaLoadFrame1->Model;
            m.Reset();
            m.L = 6;
            loads::CaseLoads dead;
            dead.Regions = {{0, 6, 0, 0}};
            dead.QLoads = {{0, 6, 10, 10}};
            dead.PlaceCodes = {-1};
            dead.Distances = {0};
            loads::CaseLoads live = dead;
            live.QLoads = {{0, 6, 5, 5}};
            model_test::AddCases(
                m, {{dead, model_test::Fields(0, "1.05", "1")}, {live, model_test::Fields(2, "1.2", "1")}});
            m.Supports = {{0, 1e30, 1e30, 0}, {6, 0, 1e30, 0}};
            m.Combinations = {1, 1, {1, 1}};
            m.CurrentCase = 0;
            w.BalkaLoadFrame1->Fill_field();
        } else if (d().RsuSource == project::kRsuRackModel && w.RackLoadFrame1->Model.CaseCount == 0) {
            model_test::TwoRegionRack(w.RackLoadFrame1->Model);
            w.RackLoadFrame1->Fill_field();
        }
    }

    // «Сохранить как», then «Открыть» of the file saved: the save takes the
    // state, the block read back is the one written, and the lists show
    // what they showed.
    void SaveAndOpen(const std::string& trail) {
        SCOPED_TRACE(trail);
        ++roundTrips;
        dialogs.ExpectSave(path);
        w.NSaveAsClick();
        boxes.VerifyAllShown();
        if (w.State.ProjectModified != 0) {
            ADD_FAILURE() << "the state is not saved";
            return;
        }
        const std::vector<std::uint8_t> written = w.ProfData->ToBytes();
        const project::BeamModelHeader beam = w.BeamHeader;
        const project::RackModelHeader rack = w.RackHeader;
        const Snapshot shown = Take();
        dialogs.ExpectOpen(path);
        boxes.Expect("Закрыть текущий проект?", " ", kAsk, platform::kIdYes);
        w.NOpenClick();
        boxes.VerifyAllShown();
        EXPECT_EQ(w.State.ProjectPath, path.toStdString()) << "not opened";
        EXPECT_EQ(Differences(w.ProfData->ToBytes(), written), "") << "fields of the block read back differ";
        // A project keeps the model of its source: the rack model's, or the
        // beam model's for the other sources.
        if (d().RsuSource == project::kRsuRackModel)
            EXPECT_TRUE(w.RackHeader == rack) << "the rack model's header read back differs";
        else
            EXPECT_TRUE(w.BeamHeader == beam) << "the beam model's header read back differs";
        // Which load case a model frame shows is a view, not a part of the
        // model: it opens at the first case. The case shown before is
        // chosen again, so that its kind can be compared.
        for (LoadFrameCore* frame : {static_cast<LoadFrameCore*>(w.BalkaLoadFrame1),
                                     static_cast<LoadFrameCore*>(w.RackLoadFrame1)}) {
            const List cases{frame->ComboBox_num_zagr, frame->ComboBox_num_zagr, nullptr, {}};
            const int item = shown.at(cases.widget).item;
            if (Reachable(cases) && item >= 0 && item < cases.Count() && cases.Item() != item) {
                ShowPagesOf(cases.widget);
                cases.Pick(item);
            }
        }
        const Snapshot opened = Take();
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < lists.size(); ++i) {
            const List& l = lists[i];
            // How the lengths are typed is no part of the project: they are
            // kept as lef and μ both, and shown as lef after «Открыть», as
            // after «Новый». The number of spans of the beam model is a
            // command that lays out supports, not a part of the model (the
            // supports are): the model opens with none chosen.
            if (l.group == w.RadioGroup_mu || l.group == w.BalkaLoadFrame1->RadioGroup_SupCount ||
                IsLoadEntry(l))
                continue;
            const ListState& before = shown.at(l.widget);
            if (before.reachable && !(before == opened.at(l.widget))) changed.push_back(i);
        }
        if (changed.empty()) return;
        // A list that the file does not keep (the tube series while the
        // member is a composed beam, the caption it gives its kind) shows
        // after «Открыть» what a program just started shows when it opens
        // the same file, not what the session showed before the save.
        const std::vector<ListState> reference = OpenedByAFreshProgram(changed);
        for (std::size_t k = 0; k < changed.size(); ++k) {
            const List& l = lists[changed[k]];
            const ListState& before = shown.at(l.widget);
            const ListState& after = opened.at(l.widget);
            if (after == reference[k]) continue;
            EXPECT_EQ(after.items, before.items) << l.Name();
            EXPECT_EQ(after.item, before.item) << l.Name();
        }
    }

    // The states of the lists `which` in a window just started that opens
    // the file saved.
    std::vector<ListState> OpenedByAFreshProgram(const std::vector<std::size_t>& which) {
        TSelectProfilSectForm fresh;
        fresh.RadioGroup_mu->SetItemIndex(0);
        fresh.ResetLengthAndRsuTables();
        fresh.FormShow();
        dialogs.ExpectOpen(path);
        fresh.NOpenClick();
        boxes.VerifyAllShown();
        // The load case each model frame showed is shown again, as above.
        const std::pair<LoadFrameCore*, LoadFrameCore*> frames[] = {
            {w.BalkaLoadFrame1, fresh.BalkaLoadFrame1}, {w.RackLoadFrame1, fresh.RackLoadFrame1}};
        for (const auto& [mine, theirs] : frames) {
            const int item = mine->ComboBox_num_zagr->ItemIndex();
            if (item >= 0 && item < theirs->ComboBox_num_zagr->Count() &&
                theirs->ComboBox_num_zagr->ItemIndex() != item) {
                theirs->ComboBox_num_zagr->setCurrentIndex(item);
                Q_EMIT theirs->ComboBox_num_zagr->activated(item);
            }
        }
        std::map<std::string, const List*> theirs;
        const std::vector<List> found = FindLists(fresh);
        for (const List& l : found) theirs[PlaceOf(l.widget, &fresh)] = &l;
        std::vector<ListState> out;
        for (std::size_t i : which) {
            const auto at = theirs.find(PlaceOf(lists[i].widget, &w));
            if (at == theirs.end()) {
                ADD_FAILURE() << lists[i].Name() << " is no list of a window just started";
                out.emplace_back();
                continue;
            }
            const List& l = *at->second;
            out.push_back({Reachable(l, &fresh), l.Items(), l.Item()});
        }
        return out;
    }

    // The item `item` of `l` picked, its questions answered, the design
    // forces it clears typed again and the model of its source built.
    void PickAsTheSweep(const List& l, int item) {
        ShowPagesOf(l.widget);
        ExpectQuestionOf(l, item);
        l.Pick(item);
        boxes.VerifyAllShown();
        GiveRowsAgain();
        BuildModelOfTheSource();
    }

    // Each item of `l` picked and saved (of a list swept first, the items
    // `items` alone when given); where a pick changes what another list
    // offers or whether it is reachable, that list is swept in the new
    // state. The list shows its first item again afterwards.
    void Sweep(const List& l, int depth, const std::string& trail, std::set<QWidget*>& open,
               const std::vector<int>* items = nullptr) {
        const int first = l.Item();
        open.insert(l.widget);
        swept.insert(l.widget);
        for (int item : items != nullptr ? *items : ItemsToPick(l.Count())) {
            if (::testing::Test::HasFailure()) return;
            const std::string here = trail + " / " + l.Name() + " item " + std::to_string(item);
            const Snapshot before = Take();
            PickAsTheSweep(l, item);
            if (depth <= roundTripDepth) SaveAndOpen(here);
            if (depth >= kDepth) continue;
            const Snapshot after = Take();
            for (const List& other : lists) {
                if (open.count(other.widget) > 0) continue;
                const ListState& now = after.at(other.widget);
                const ListState& then = before.at(other.widget);
                if (!now.reachable || (then.reachable && now.items == then.items)) continue;
                Sweep(other, depth + 1, here, open);
            }
        }
        open.erase(l.widget);
        if (first >= 0 && first < l.Count() && l.Item() != first) {
            ShowPagesOf(l.widget);
            ExpectQuestionOf(l, first);
            l.Pick(first);
            boxes.VerifyAllShown();
        }
    }

    // Every list the window shows swept in the window's order, each in the
    // state the lists before it leave: the whole sweep. Of a part, only the
    // lists or kinds it takes, from the state the whole sweep comes to them
    // in: its first kind picked after the kind before it (the lists a pick
    // changes are swept), the lists after the kind once the kind shows its
    // first item again after its last (as a sweep leaves a list). The lists
    // before the kind start from the window just made, as the whole sweep.
    void SweepFromEveryList(const SweepPart* part) {
        SweepPart::Lists where = SweepPart::kBeforeTheKind;
        for (const List& l : lists) {
            const bool kind = l.widget == w.GroupBox_SectKind;
            if (kind) where = SweepPart::kTheKind;
            const bool taken = part == nullptr || part->lists == where;
            if (kind) where = SweepPart::kAfterTheKind;
            if (kind && part != nullptr && part->lists == SweepPart::kAfterTheKind && Reachable(l)) {
                PickAsTheSweep(l, l.Count() - 1);
                PickAsTheSweep(l, 0);
            }
            if (!taken || !Reachable(l)) continue;
            std::vector<int> items = ItemsToPick(l.Count());
            if (kind && part != nullptr) {
                items.clear();
                for (gui::RadioButton* TSelectProfilSectForm::*k : part->kinds) {
                    const auto at = std::find(l.buttons.begin(), l.buttons.end(), w.*k);
                    ASSERT_NE(at, l.buttons.end());
                    items.push_back(static_cast<int>(at - l.buttons.begin()));
                }
                if (items.front() > 0) PickAsTheSweep(l, items.front() - 1);
            }
            std::set<QWidget*> open;
            Sweep(l, 1, "", open, &items);
            if (HasFailure()) return;
        }
    }

    QTemporaryDir temp;
    QString path;
    testing_support::ScriptedFileDialogs dialogs;
    PlateQuestions plateQuestions;
    std::vector<List> lists;
    std::set<QWidget*> swept;  // the lists picked from
    int roundTrips = 0;
    // The states made by picks nested deeper than this are not saved and
    // opened (see EveryListWithItemsIsReachedInSomeState).
    int roundTripDepth = kDepth;
};

// The sweep of every list in parts, each a case that ctest runs apart from
// the others (as one case it took two minutes under the sanitizers): the
// lists found before the section kind (in the window's order), the section
// kind picked as each of its kinds with the lists each kind brings, and the
// lists found after it. Each part starts from a window just made, brought
// to the state the whole sweep comes to it in (see SweepFromEveryList):
// together they save and open the states the whole sweep does, each once.
class SavedStatesSweep : public SavedStatesTest, public testing::WithParamInterface<SweepPart> {};

TEST_P(SavedStatesSweep, EveryItemOfEveryListIsSavedAndOpenedAgain) {
    SweepFromEveryList(&GetParam());
    ASSERT_GT(roundTrips, 0);
}

INSTANTIATE_TEST_SUITE_P(Parts, SavedStatesSweep, testing::ValuesIn(kSweepParts),
                         [](const testing::TestParamInfo<SweepPart>& i) {
                             return std::string(i.param.name);
                         });

// The whole sweep from one window, which the parts share out: every list
// with items is reached in some state, but those the window never shows
// (the group of structures, the invisible panel of the composed beam's
// lists, the frames' choice of a section type and the separate plate steel
// box, the composed frame's tube pages, a box of the welded frame kept
// disabled, and the ТУ group of the section frame while the catalogue has
// no ТУ beams to show on its page). The round trips are the parts' cost:
// here only the states of the first picks are saved and opened. Those
// decide what it reaches: «Открыть» sets what some lists offer (a list the
// file does not keep shows what it shows after «Открыть»), and the lists
// swept after a pick are those changed once its state is opened (with these
// round trips left out as well, the lists of the rolled tees' page were
// reached in no state). With them it reaches the lists the whole sweep
// reaches with every state opened (compared once). And every kind of
// section is picked in one part.
TEST_F(SavedStatesTest, EveryListWithItemsIsReachedInSomeState) {
    const auto kind = std::find_if(lists.begin(), lists.end(),
                                   [this](const List& l) { return l.widget == w.GroupBox_SectKind; });
    ASSERT_NE(kind, lists.end());
    for (const gui::RadioButton* button : kind->buttons) {
        int parts = 0;
        for (const SweepPart& part : kSweepParts)
            for (gui::RadioButton* TSelectProfilSectForm::*k : part.kinds) parts += w.*k == button ? 1 : 0;
        EXPECT_EQ(parts, 1) << button->text().toStdString();
    }

    roundTripDepth = 1;
    SweepFromEveryList(nullptr);
    ASSERT_GT(roundTrips, 0);
    if (!kFullSet) return;

    const TSectSelectCom_ParamFrame& f1 = *w.SectSelectCom_ParamFrame1;
    const TSectSelectCom_ParamFrame& f2 = *w.SectSelectCom_ParamFrame2;
    std::set<const QWidget*> neverShown = {w.RadioGroup_gruppa,    w.ComboBox_Dvutavr_comp,
                                           w.ComboBox_Tavr_comp,   f1.ComboBox_TypeSect,
                                           f1.CheckBox_type_sect,  f2.ComboBox_TypeSect,
                                           f2.CheckBox_type_sect,  w.CheckBox_same_material,
                                           f2.ComboBox_h_b_square, f2.ComboBox_t_square,
                                           f2.ComboBox_h_b_rect,   f2.ComboBox_t_rect,
                                           f2.RadioGroup_orient,   f2.ComboBox_Cyl_D,
                                           f2.ComboBox_Cyl_t,      w.Sect_Param_WeldFrame1->CheckBox_b2};
    if (sectiondata::catalogue::RolledSeriesRows(sectiondata::kSeriesTuU).empty())
        neverShown.insert(f1.RadioGroup_TU);
    for (const List& l : lists) {
        if (l.Count() == 0 || neverShown.count(l.widget) > 0) continue;
        EXPECT_EQ(swept.count(l.widget), 1u) << l.Name() << " is reached in no state";
    }
}

// --- A beam restrained in the middle of its span ------------------------------------------

// 35Б1 of С255Б, a simple beam of 6 m under My = 80 kN·m with one restraint
// of the compressed flange in the middle (its step 3 m): the load list
// offers three kinds and picks the third, «Равномерно распределенная». The
// project is checked, saved and opened again with its restraint and its
// load kind (the save was refused before, and the file not written).
TEST_F(SavedStatesTest, ABeamRestrainedInTheMiddleIsSavedAndOpened) {
    ChooseSeries(0);
    ChooseSection("35Б1");
    w.StringGrid_Length->SetCell(3, 1, "3");
    w.BitBtn_ApplyLenClick();
    w.StringGrid_LengthMySelect(1);
    for (int c = 1; c <= 6; ++c) w.StringGrid_RSU->SetCell(c, 1, c == 2 ? "80" : "0");
    w.BitBtn_ApplyRSUClick();
    const List restraints{w.ComboBox_G1_Count, w.ComboBox_G1_Count, nullptr, {}};
    restraints.Pick(2);
    ASSERT_EQ(w.ComboBox_G1_Load->Items(),
              (QStringList{"Сосредоточенная в середине", "Сосредоточенная в четверти",
                           "Равномерно распределенная"}));
    ASSERT_EQ(w.ComboBox_G1_Load->ItemIndex(), 2);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    ASSERT_EQ(w.State.ReportAllowed, 1) << "the check ran";
    ASSERT_EQ(d().G1_Count, 2);
    ASSERT_EQ(d().G1_Load, 2);

    SaveAndOpen("one restraint in the middle");
    EXPECT_TRUE(QFileInfo(path).size() > 0);
    EXPECT_EQ(w.ComboBox_G1_Count->Text(), "Одно в середине");
    EXPECT_EQ(w.ComboBox_G1_Load->Text(), "Равномерно распределенная");
    EXPECT_EQ(d().G1_Load, 2);
}

// A stored load kind opens only where the list of the project's scheme and
// restraints has it, as every other stored choice: a beam with one
// restraint in the middle has three kinds (0 to 2), a beam restrained at
// equal steps one («Любая»), a beam without restraints and a cantilever two.
// Every kind 0 to 2 under every scheme and restraints item: it opens with
// its item shown and kept, or the project is refused naming the field (by
// the list's title, «Вид нагрузки» of a cantilever) and the kinds of that
// list. Changed when the reader came to judge the kind by its list: a 2
// opened in every state, with nothing chosen, and was checked as the
// distributed load (a cantilever's tip load judged by the less severe kind:
// φb 0.522 for 0.451). The block is this build's file with the three fields
// changed, as a file of an earlier build holds them.
TEST_F(SavedStatesTest, StoredLoadKindsOpenWhereTheirListHasThem) {
    dialogs.ExpectSave(path);
    w.NSaveAsClick();
    QByteArray saved;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        saved = file.readAll();
    }
    // The block opens the stream "SELECTPROF": its directory entry names it
    // at 68 + 104·e and gives its start at +32.
    qsizetype block = -1;
    for (qsizetype entry = 68; entry + 104 <= saved.size() && block < 0; entry += 104)
        if (qstrcmp(saved.constData() + entry, "SELECTPROF") == 0) {
            std::int32_t start = 0;
            std::memcpy(&start, saved.constData() + entry + 32, sizeof start);
            block = start;
        }
    ASSERT_GT(block, 0);
    const QStringList restraintsShown{"Без закреплений", "Два и более, делящие пролет на равные части",
                                      "Одно в середине"};
    // The lists by scheme (0 beam, 1 cantilever) and restraints item.
    const auto listOf = [](int scheme, int restraints) -> QStringList {
        if (scheme == 1) return {"Сосредоточенная на конце консоли", "Равномерно распределенная"};
        if (restraints == 1) return {"Любая"};
        if (restraints == 2)
            return {"Сосредоточенная в середине", "Сосредоточенная в четверти", "Равномерно распределенная"};
        return {"Сосредоточенная в середине", "Равномерно распределенная"};
    };
    const QString earlier = temp.filePath("earlier.pwkS");
    for (std::int32_t scheme : {0, 1})
        for (std::int32_t restraints : {0, 1, 2})
            for (std::int32_t load : {0, 1, 2}) {
                // In a debug build the kind 2 of every state: the kind
                // that one state has and the others refuse.
                if (!kFullSet && load != 2) continue;
                const QStringList list = listOf(scheme, restraints);
                SCOPED_TRACE(testing::Message()
                             << "scheme " << scheme << ", " << restraintsShown[restraints].toStdString()
                             << ", kind " << load);
                QByteArray bytes = saved;
                using B = project::SelectProfData;
                for (const auto& [offset, value] :
                     {std::pair{B::kOffSupportScheme, scheme}, std::pair{B::kOffG1Count, restraints},
                      std::pair{B::kOffG1Load, load}})
                    std::memcpy(bytes.data() + block + static_cast<qsizetype>(offset), &value, sizeof value);
                {
                    QFile file(earlier);
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                    file.write(bytes);
                }
                const std::string before = w.State.ProjectPath;
                dialogs.ExpectOpen(earlier);
                boxes.Expect("Закрыть текущий проект?", " ", kAsk, platform::kIdYes);
                const bool opens = load < list.size();
                if (!opens) {
                    std::string codes;
                    for (int i = 0; i < list.size(); ++i) codes += (i > 0 ? ", " : "") + std::to_string(i);
                    boxes.Expect(std::string("Значение поля \"") +
                                     (scheme == 1 ? "Вид нагрузки" : "Вид нагрузки в пролете") +
                                     "\" в проекте (" + std::to_string(load) +
                                     ") не входит в список допустимых значений (" + codes +
                                     "). Проект не открыт.",
                                 " ", kErrorBox);
                }
                w.NOpenClick();
                boxes.VerifyAllShown();
                if (!opens) {
                    EXPECT_EQ(w.State.ProjectPath, before) << "opened";
                    continue;
                }
                EXPECT_EQ(w.State.ProjectPath, earlier.toStdString()) << "not opened";
                EXPECT_EQ(w.RadioGroup_Schema_constr->ItemIndex(), scheme);
                EXPECT_EQ(w.ComboBox_G1_Count->Text(), restraintsShown[restraints]);
                EXPECT_EQ(w.ComboBox_G1_Load->Items(), list);
                EXPECT_EQ(w.ComboBox_G1_Load->Text(), list[load]);
                EXPECT_EQ(d().G1_Load, load);
                ASSERT_EQ(w.Read_data(), 0);
                EXPECT_EQ(d().G1_Load, load) << "read back as it was stored";
            }
}

// Each kind of welding the weld dialog offers is saved with the project and
// shown by the dialog again after «Открыть», also when the dialog last
// showed another kind (it showed its own last kind, not the project's).
TEST_F(SavedStatesTest, EveryKindOfWeldingIsSavedAndShownAgain) {
    w.RadioButton_Weld->click();
    boxes.VerifyAllShown();
    const int kinds = weld.RadioGroupVidSvarki->Count();
    ASSERT_EQ(kinds, 2);
    auto accept = [this](int kind) {
        WhenShown([this, kind] {
            weld.RadioGroupVidSvarki->Button(kind)->click();
            weld.BitBtn_Accept->Click();
        });
        w.SpeedButton_WeldParam->Click();
    };
    for (int kind = 0; kind < kinds; ++kind) {
        SCOPED_TRACE(weld.RadioGroupVidSvarki->Items()[kind].toStdString());
        accept(kind);
        ASSERT_EQ(d().WeldKind, kind);
        const QString file = temp.filePath("weld" + QString::number(kind) + ".pwkS");
        dialogs.ExpectSave(file);
        w.NSaveAsClick();
        ASSERT_EQ(w.State.ProjectModified, 0) << "not saved";
        // The other kind accepted, then the file opened without saving.
        accept(kinds - 1 - kind);
        EXPECT_EQ(w.State.ProjectModified, 1) << "a changed kind of welding asks to be saved";
        dialogs.ExpectOpen(file);
        boxes.Expect("Закрыть текущий проект?", " ", kAsk, platform::kIdYes);
        boxes.Expect("Текущий проект не сохранен, сохранить?", " ", kAsk, platform::kIdNo);
        w.NOpenClick();
        boxes.VerifyAllShown();
        EXPECT_EQ(d().WeldKind, kind);
        int shown = -1;
        WhenShown([this, &shown] {
            shown = weld.RadioGroupVidSvarki->ItemIndex();
            weld.BitBtn_Exit->Click();
        });
        w.SpeedButton_WeldParam->Click();
        EXPECT_EQ(shown, kind);
        EXPECT_EQ(d().WeldKind, kind);
        EXPECT_EQ(w.State.ProjectModified, 0) << "a cancelled weld dialog changes nothing";
    }
}

}  // namespace
