// The place of the beam model's point loads is the model's, one for every
// case (the project keeps one): «Нагрузки приложены» on the point loads'
// page shows it on every case, and another place chosen while any case holds
// point loads asks first, naming the cases whose loads move. Before, the
// list sat on each case's page as if it were the case's own: choosing «К
// нижнему поясу» for case 3 silently moved case 2's load placed on the upper
// flange, and after the self-weight case a case's page showed «Ко всему
// сечению, A» while the model held another place.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/message_log.h"
#include "tests/gui/loads/balka_frame_fixture.h"

namespace {

using namespace loads_test;

constexpr int kAsk = platform::kMbYesNo | platform::kMbIconQuestion;
const QStringList kPointItems = {"Ко всему сечению, A", "К верхнему поясу", "К нижнему поясу"};

std::string MoveQuestion(const std::string& cases, const std::string& from, const std::string& to) {
    return "Место приложения сосредоточенных нагрузок общее для всех загружений: сосредоточенные нагрузки " +
           cases + " будут приложены не " + from + ", а " + to + ". Продолжить выполнение?";
}

class PointPlace : public BalkaFrameTest {
  protected:
    PointPlace() { previousLog = platform::SetMessageLogSink(&log); }
    ~PointPlace() override { platform::SetMessageLogSink(previousLog); }

    // An item of the list picked by the user on the page shown.
    void PickPlace(int item) {
        frame.ComboBox_place->SetItemIndex(item);
        frame.ComboBox_place->OnChange();
    }
    // 9 m, case 2 (long-term, γf 1.2) P 20 kN at 4.5 m on the upper flange,
    // case 3 (short-term, γf 1.4) made current; its P −15 kN at 4.5 m
    // added when `caseThreeLoaded`.
    void TwoCasesOfPointLoads(bool caseThreeLoaded) {
        ApplyLength("9");
        AddCase(1, "1.2");
        Entry(LoadFrameCore::kPointLoads);
        PickPlace(loads::kPlaceUpperFlange);  // no point load yet: nothing moves, nothing asked
        AddPoint("4.5", "20");
        AddCase(2, "1.4");
        if (caseThreeLoaded) AddPoint("4.5", "-15");
    }
    // Every case in turn, then the point loads' page of each as the user
    // shows it: what the list reads there, "-" where no list shows (the
    // self-weight case). A case that comes up on its point loads' page
    // shows the same at once.
    std::vector<std::string> ShownOnEveryCase() {
        std::vector<std::string> shown;
        for (int k = 0; k < frame.Model.CaseCount; ++k) {
            SCOPED_TRACE("case " + std::to_string(k + 1));
            ChooseCase(k);
            if (frame.ComboBox_place->isHidden()) {
                shown.push_back("-");
                continue;
            }
            const bool pointPageUp = frame.PageControl_Load->ActivePage() == frame.TabSheet_Point;
            const std::string asItCameUp = frame.ComboBox_place->Text().toStdString();
            Entry(LoadFrameCore::kPointLoads);
            shown.push_back(frame.ComboBox_place->Text().toStdString());
            EXPECT_EQ(frame.ComboBox_place->Items(), kPointItems);
            if (pointPageUp) {
                EXPECT_EQ(asItCameUp, shown.back()) << "as the case came up";
            }
            EXPECT_TRUE(frame.Label_point_place_note->isVisibleTo(&frame));
        }
        return shown;
    }
    // The loads of every case, the one being edited (or made) as the frame
    // holds it.
    std::vector<loads::CaseLoads> Loads() const {
        std::vector<loads::CaseLoads> all;
        const loads::LoadModel& m = frame.Model;
        for (int k = 0; k < std::max(m.CaseCount, m.CurrentCase + 1); ++k)
            all.push_back(k == m.CurrentCase ? m.Working : Stored(k));
        return all;
    }
    static void ExpectSameLoads(const std::vector<loads::CaseLoads>& a,
                                const std::vector<loads::CaseLoads>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k) {
            ASSERT_EQ(a[k].PointLoads.size(), b[k].PointLoads.size()) << "case " << k + 1;
            for (std::size_t i = 0; i < a[k].PointLoads.size(); ++i) {
                EXPECT_EQ(a[k].PointLoads[i].X, b[k].PointLoads[i].X);
                EXPECT_EQ(a[k].PointLoads[i].Q, b[k].PointLoads[i].Q);
            }
            EXPECT_EQ(a[k].QLoads.size(), b[k].QLoads.size()) << "case " << k + 1;
            EXPECT_EQ(a[k].PlaceCodes, b[k].PlaceCodes) << "case " << k + 1;
        }
    }

    platform::HeadlessLogSink log;
    platform::MessageLogSink* previousLog = nullptr;
};

// The lower flange chosen on every road a user takes to it, each answered
// «Нет» and «Да». The box names every case that holds point loads when the
// list is changed: the stored case 2, case 3 with its load typed (not stored
// yet), not case 3 before its load, nor a new case 4 still empty. «Нет»
// keeps the model's place and every load, and the list reads the model's
// place again; «Да» moves them and the log says where.
TEST_F(PointPlace, AnotherPlaceAsksFirstNamingTheCasesWhoseLoadsMove) {
    const struct {
        const char* road;
        std::function<void()> setUp;
        std::string named;  // the cases of the box
    } roads[] = {
        {"on case 3 after its load", [this] { TwoCasesOfPointLoads(true); }, "загружений № 2, 3"},
        {"on case 3 before its load", [this] { TwoCasesOfPointLoads(false); }, "загружения № 2"},
        {"on case 2",
         [this] {
             TwoCasesOfPointLoads(true);
             ChooseCase(1);
         },
         "загружений № 2, 3"},
        {"on a new case 4",
         [this] {
             TwoCasesOfPointLoads(true);
             AddCase(2, "1.4");
         },
         "загружений № 2, 3"},
    };
    for (const auto& road : roads) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(road.road) + (yes ? ", «Да»" : ", «Нет»"));
            frame.InitBalka();
            road.setUp();
            Entry(LoadFrameCore::kPointLoads);
            ASSERT_EQ(frame.ComboBox_place->Text().toStdString(), "К верхнему поясу")
                << "the model's place on this case";
            const int current = frame.Model.CurrentCase;
            const std::vector<loads::CaseLoads> before = Loads();
            log.Clear();

            boxes.Expect(MoveQuestion(road.named, "к верхнему поясу", "к нижнему поясу"), "", kAsk,
                         yes ? platform::kIdYes : platform::kIdNo);
            PickPlace(loads::kPlaceLowerFlange);
            boxes.VerifyAllShown();
            const int expected = yes ? loads::kPlaceLowerFlange : loads::kPlaceUpperFlange;
            EXPECT_EQ(frame.Model.PointLoadPlace, expected);
            EXPECT_EQ(frame.ComboBox_place->ItemIndex(), expected) << "the list reads the model's place";
            EXPECT_EQ(frame.Model.CurrentCase, current);
            if (yes) {
                ASSERT_EQ(log.Lines().size(), 1u);
                EXPECT_EQ(log.Lines()[0].text,
                          "Сосредоточенные нагрузки " + road.named + " приложены к нижнему поясу.");
            } else {
                EXPECT_TRUE(log.Lines().empty());
            }
            ExpectSameLoads(Loads(), before);

            // The same item again is no change: nothing asked.
            const std::size_t shown = boxes.Shown().size();
            PickPlace(expected);
            EXPECT_EQ(frame.Model.PointLoadPlace, expected);
            EXPECT_EQ(boxes.Shown().size(), shown);
        }
    }
}

// The place the model holds shows on the point loads' page of every case, in
// any order the cases are shown: after the self-weight case (it showed «Ко
// всему сечению, A»), after the q loads' page with another place of its own
// (the q loads keep theirs, nothing asked), after a new case, and after the
// model's place was moved. A place chosen with no point load anywhere moves
// nothing and asks nothing.
TEST_F(PointPlace, EveryCaseShowsTheModelsPlace) {
    TwoCasesOfPointLoads(true);
    // Case 3's q load on the whole section: its own place, not the point loads'.
    AddQ("0", "9", "2", loads::kPlaceWholeSection);
    EXPECT_EQ(frame.Model.PointLoadPlace, loads::kPlaceUpperFlange);
    boxes.Expect(MoveQuestion("загружений № 2, 3", "к верхнему поясу", "к нижнему поясу"), "", kAsk,
                 platform::kIdYes);
    Entry(LoadFrameCore::kPointLoads);
    PickPlace(loads::kPlaceLowerFlange);
    boxes.VerifyAllShown();

    const std::vector<std::string> lower = {"-", "К нижнему поясу", "К нижнему поясу"};
    EXPECT_EQ(ShownOnEveryCase(), lower) << "from case 1 up";
    ChooseCase(0);
    ChooseCase(1);
    EXPECT_EQ(frame.ComboBox_place->Text().toStdString(), "К нижнему поясу")
        << "case 2 right after the self-weight case";
    ChooseCase(2);
    Entry(LoadFrameCore::kQLoads);
    EXPECT_EQ(frame.ComboBox_place->Text().toStdString(), "Ко всему сечению, A") << "the q loads' place";
    ChooseCase(1);
    EXPECT_EQ(frame.ComboBox_place->Text().toStdString(), "К нижнему поясу")
        << "case 2 after case 3's q loads";
    AddCase(2, "1.4");
    EXPECT_EQ(frame.ComboBox_place->Text().toStdString(), "К нижнему поясу") << "a new case";
    ChooseCase(0);
    ChooseCase(3);
    Entry(LoadFrameCore::kPointLoads);
    EXPECT_EQ(frame.ComboBox_place->Text().toStdString(), "К нижнему поясу")
        << "the new case after the self-weight case";

    // With no point load in any case the place moves nothing: no box.
    frame.InitBalka();
    ApplyLength("9");
    AddCase(1, "1.2");
    AddQ("0", "9", "2", loads::kPlaceUpperFlange);
    Entry(LoadFrameCore::kPointLoads);
    log.Clear();
    PickPlace(loads::kPlaceLowerFlange);  // strict boxes: none may show
    EXPECT_EQ(frame.Model.PointLoadPlace, loads::kPlaceLowerFlange);
    EXPECT_TRUE(log.Lines().empty());
    AddPoint("4.5", "20");
    EXPECT_EQ(ShownOnEveryCase(), (std::vector<std::string>{"-", "К нижнему поясу"}));
}

}  // namespace
