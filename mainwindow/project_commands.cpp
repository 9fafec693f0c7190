// The project commands of the File menu and the tool bar: Open, Save and
// Save As, the list of recent projects, the window title and the log lines
// of these commands. New lives with the reset it shares with Open.
#include <QFile>
#include <QMenu>
#include <utility>

#include "checks/global_catalogue.h"
#include "mainwindow/select_profil_sect_form.h"
#include "mainwindow/start_up.h"
#include "platform/core/message_box.h"
#include "platform/qt/services.h"
#include "platform/qt/text.h"
#include "platform/qt/write_failure.h"
#include "project/atomic_save.h"
#include "project/project_streams.h"
#include "project/stored_section.h"
#include "sectiondata/common/messages.h"

namespace {

constexpr const char* kUntitled = "Untitled";
constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;

QString ProjectTitle(const std::string& modelName) {
    return "Ворник, v4.1.2 - [" + gui::ToQ(modelName) + ".pwkS]";
}

gui::FileDialogOptions ProjectDialog() {
    gui::FileDialogOptions o;
    o.filter = "Данные подбора сечений стального проката  (*.pwkS)";
    o.defaultSuffix = "pwkS";
    o.overwritePrompt = true;
    return o;
}

// The path as the file system takes it.
std::string FileName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The section the lists of a rolled I-beam, a perforated beam or a tube
// name, as a check of it would place it (its catalogue row, the tube turned
// as the window keeps it); false when they name none. A project keeps the
// section the user picked whether or not a check has run on it.
bool PickedCatalogueSection(const TSelectProfilSectForm& w, sectiondata::SectionRecord& s,
                            std::int32_t& kind) {
    const project::SelectProfData& d = *w.ProfData;
    const TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame1;
    sectiondata::TStandartProfil& catalogue = checks::GlobalCatalogue();
    sectiondata::SectionRecord picked{};
    switch (d.SectionKind) {
        case project::kSectionRolledI:
        case project::kSectionPerforated: {
            const int row = f.ComboBox_profil->ItemIndex();
            if (row < 0 || !checks::LoadGlobalSeries(d.Series) ||
                catalogue.SetSectionFromRow(picked, row) != 0)
                return false;
            kind = TSectSelectCom_ParamFrame::kTypeISection;
            break;
        }
        case project::kSectionTube: {
            const int shape = w.ComboBox_Tube->ItemIndex();
            if (shape < 0 || shape > 2) return false;
            const gui::ComboBox* sizes[] = {f.ComboBox_h_b_square, f.ComboBox_h_b_rect, f.ComboBox_Cyl_D};
            const gui::ComboBox* walls[] = {f.ComboBox_t_square, f.ComboBox_t_rect, f.ComboBox_Cyl_t};
            const auto si = static_cast<std::size_t>(shape);
            const int series = sectiondata::kSeriesSquareTube + shape;
            if (!checks::LoadGlobalSeries(series)) return false;
            const int row = catalogue.FindTubeRowIndex(sizes[si]->ItemIndex(), walls[si]->ItemIndex());
            const bool turned = series == sectiondata::kSeriesRectTube && w.State.TubeOrientation == 1;
            if (row < 0 || catalogue.SetSectionFromTubeRow(picked, series, row, turned ? 1 : 0) != 0)
                return false;
            kind = series == sectiondata::kSeriesSquareTube ? TSectSelectCom_ParamFrame::kTypeSquareTube
                   : series == sectiondata::kSeriesRectTube ? TSectSelectCom_ParamFrame::kTypeRectTube
                                                            : TSectSelectCom_ParamFrame::kTypeRoundTube;
            break;
        }
        default:
            return false;
    }
    s = picked;
    return true;
}

void DamagedFileBox(const QString& path) {
    platform::MessageBox("Файл " + path.toStdString() + " поврежден или не является файлом проекта.", " ",
                         kErrorBox);
}

}  // namespace

void TSelectProfilSectForm::BindProjectHandlers() {
    project::ResetModel(BeamHeader, BeamModel);
    project::ResetModel(RackHeader, RackModel);
    BeamArrays = BeamModel.Refs();
    RackArrays = RackModel.Refs();

    NOpen->OnClick = [this] { NOpenClick(); };
    NSave->OnClick = [this] { NSaveClick(); };
    NSaveAs->OnClick = [this] { NSaveAsClick(); };
    for (gui::MenuItem* item : RecentItems()) item->OnClick = [this, item] { NMRU1Click(item); };
    QObject::connect(NFile, &QMenu::aboutToShow, this, [this] { NFileClick(); });
}

// The undo and redo commands stay disabled: nothing keeps snapshots.
void TSelectProfilSectForm::InitTemp() {
    for (gui::MenuItem* item : {NUndo, NRedo}) item->setEnabled(false);
    for (QToolButton* button : {ToolButtonUndo, ToolButtonRedo}) button->setEnabled(false);
}

// --- Model name and title ------------------------------------------------------------

QString TSelectProfilSectForm::ModelNameOf(const QString& path) {
    QString name = path.mid(path.lastIndexOf('/') + 1);
    const int dot = name.lastIndexOf('.');
    if (dot >= 0) name.truncate(dot);
    return name;
}

void TSelectProfilSectForm::ModelName(const QString& path) {
    if (State.ModelName == kUntitled) State.ModelName = ModelNameOf(path).toStdString();
}

// --- Save ----------------------------------------------------------------------------

bool TSelectProfilSectForm::SaveFailed(const QString& path, int systemError, const std::string& refusal) {
    // What stopped the save (a read-only or full disk, a folder without
    // write permission, a folder that takes no files), in the words the
    // report command uses for its file.
    std::string cause = systemError != 0 ? gui::WriteFailureCause(systemError, path).toStdString() : "";
    if (!cause.empty()) cause = ": " + cause;
    // A value the file would not take is named as «Открыть» names it.
    const std::string why = refusal.empty() ? "" : " " + refusal + ".";
    platform::MessageBox("Не удалось сохранить проект в файл " + path.toStdString() + cause + "." + why +
                             " Файл на диске не изменен.",
                         " ", kErrorBox);
    State.ProjectModified = 1;
    return false;
}

bool TSelectProfilSectForm::NSaveClick() {
    platform::MessageBoxCommandScope scope;
    // The tables, with what their editors hold, are committed as the run
    // commands commit them, so that the rows on the screen are the rows
    // saved. A refused commit (its box has named the cell) saves nothing:
    // the stored rows are no longer what the user sees.
    if (!CommitPendingTables() || Read_data() > 0) {
        platform::MessageBox("Проект не сохраняется", " ", platform::kMbOk | platform::kMbIconInformation);
        return false;
    }

    // Path and name change only with a save that succeeds.
    QString path = gui::ToQ(State.ProjectPath);
    std::string modelName = State.ModelName;
    if (modelName == kUntitled || modelName == "0") {
        const std::optional<QString> chosen = gui::FileDialogService().SaveFileName(this, ProjectDialog());
        if (!chosen) return false;
        path = *chosen;
        modelName = ModelNameOf(path).toStdString();
    }
    const std::string shownPath = path.toStdString();

    project::ArchiveClose(CurrentArchive);
    CurrentArchive = {};
    if (Hooks.RenewModelHeaders) Hooks.RenewModelHeaders();

    // The project goes into a temporary file beside the target, which then
    // replaces it: a failure leaves the file on disk as it was.
    const std::string target = FileName(path);
    int systemError = 0;
    const std::string temporary = project::CreateTemporaryBeside(target, &systemError);
    const project::ArchiveHandle archive =
        temporary.empty() ? project::ArchiveHandle{} : project::ArchiveOpen(temporary, "w");
    if (!archive) {
        if (!temporary.empty()) systemError = project::ArchiveSystemError();
        project::RemoveTemporary(temporary);
        common::LogInfo("Ошибка при открытии архива " + shownPath + " на запись");
        return SaveFailed(path, systemError);
    }
    // The section picked in the lists is stored, checked or not; a welded or
    // composed beam keeps the one its frame last gave.
    sectiondata::SectionRecord storedSection = State.ShownSection;
    std::int32_t storedSectionKind = State.ShownSectionKind;
    PickedCatalogueSection(*this, storedSection, storedSectionKind);
    const project::ProjectSource source{*ProfData,     Materials,           WeldSettings,
                                        storedSection, storedSectionKind,   State.ShownSectionOpen,
                                        WeldParam,     State.WeldParamOpen, BeamHeader,
                                        BeamArrays,    RackHeader,          RackArrays};
    std::string refusal;
    const bool written = project::WriteProjectStreams(archive, source, &refusal);
    const bool closed = project::ArchiveClose(archive) == project::kArchiveOk;
    if (!written || !closed) {
        systemError = refusal.empty() ? project::ArchiveSystemError() : 0;
        common::LogInfo("Ошибка при записи проекта в архив");
        project::RemoveTemporary(temporary);
        return SaveFailed(path, systemError, refusal);
    }
    if (!project::ReplaceWithTemporary(temporary, target, &systemError)) {
        common::LogInfo("Ошибка при записи проекта в архив");
        return SaveFailed(path, systemError);
    }

    State.ProjectPath = shownPath;
    State.ModelName = modelName;
    CurrentArchive = project::ArchiveOpen(target, "r");
    if (!CurrentArchive) {
        common::LogInfo("Ошибка при пробном открытии архива " + shownPath + " на чтение");
        return false;
    }
    common::LogInfo("Проект сохранен в архиве " + shownPath);
    setWindowTitle(ProjectTitle(State.ModelName));
    State.ProjectModified = 0;
    KeepModelsAsSaved();
    InitTemp();
    return true;
}

void TSelectProfilSectForm::NSaveAsClick() {
    // A cancelled dialog leaves the name "Untitled": the next Save asks again.
    State.ModelName = kUntitled;
    NSaveClick();
}

// --- Open ----------------------------------------------------------------------------

void TSelectProfilSectForm::NOpenClick() {
    OpenProject(0);
}

void TSelectProfilSectForm::OpenProject(int mode, const QString& recentPath) {
    platform::MessageBoxCommandScope scope;
    WindowReady = 0;
    // Every way out leaves the window ready for the user.
    struct Ready {
        std::int32_t& flag;
        ~Ready() { flag = 1; }
    } ready{WindowReady};

    InitTemp();
    if (AskToCloseProject() != 0) return;

    QString path;
    if (mode == 0) {
        const std::optional<QString> chosen = gui::FileDialogService().OpenFileName(this, ProjectDialog());
        if (!chosen) return;
        path = *chosen;
    } else if (mode == 1) {
        // The first argument of the command line.
        path = gui::ToQ(startup::CommandLinePath(startup::RawCommandLine));
    } else {
        path = recentPath;
    }
    if (path.isEmpty()) {
        common::LogInfo("Ошибка при чтении данных из архива");
        return;
    }

    // Everything is read and checked before the window changes.
    project::ArchiveClose(CurrentArchive);
    CurrentArchive = {};
    project::ArchiveOpenError why = project::ArchiveOpenError::None;
    const project::ArchiveHandle archive = project::ArchiveOpen(FileName(path), "r", &why);
    if (!archive) {
        if (why == project::ArchiveOpenError::CannotOpen)
            platform::MessageBox("Попытка открыть несуществующий файл: " + path.toStdString(), " ",
                                 kErrorBox);
        else if (why == project::ArchiveOpenError::NotAFile)
            platform::MessageBox(path.toStdString() + " не является файлом (это папка): проект не открыт",
                                 " ", kErrorBox);
        else if (why == project::ArchiveOpenError::NoAccess)
            platform::MessageBox("Нет прав на чтение файла " + path.toStdString() + ": проект не открыт", " ",
                                 kErrorBox);
        else
            DamagedFileBox(path);
        return;
    }
    project::ProjectImage image;
    if (!project::ReadProjectStreams(archive, image)) {
        project::ArchiveClose(archive);
        common::LogInfo("Ошибка при чтении данных из архива");
        if (image.refusal.empty())
            DamagedFileBox(path);
        else
            platform::MessageBox(image.refusal + ". Проект не открыт.", " ", kErrorBox);
        return;
    }
    CurrentArchive = archive;
    // A model stream that is missing or whose writing never ended leaves the
    // model as New left it: the user is told that it was not loaded.
    const bool rackSource = image.data->RsuSource == project::kRsuRackModel;
    const bool modelRead = rackSource ? image.rackRead : image.beamRead;

    // The recent list takes the path at its top unless it stands there.
    if (path != RecentList[0]) {
        for (std::size_t i = RecentList.size() - 1; i > 0; --i) RecentList[i] = RecentList[i - 1];
        RecentList[0] = path;
    }
    InitTemp();

    ResetToNewProject();
    CommitProject(image);
    // The section the file names is not in the catalogue (its box has said
    // so), or the file names none (a project saved before the section was
    // kept on every save): the lists then show none, below, rather than the
    // first row of the series. A welded beam shows the plates of its frame.
    const bool sectionMissing =
        ProfData->SectionKind != project::kSectionWeldedI && State.ShownSectionKind == 0;
    State.ProjectPath = path.toStdString();
    ModelName(path);
    common::LogInfo("Открыт проект \"" + State.ModelName + "\"");
    setWindowTitle(ProjectTitle(State.ModelName));
    if (!modelRead)
        platform::MessageBox(std::string("В файле ") + path.toStdString() + " нет данных расчетной модели " +
                                 (rackSource ? "стойки" : "балки") +
                                 " или они записаны не полностью: модель не загружена",
                             " ", platform::kMbOk | platform::kMbIconWarning);

    for (gui::TabSheet* page :
         {TabSheet_KI, TabSheet_sect_comp, TabSheet_sect_prof, TabSheetPerfor, TabSheet_Weld})
        page->SetTabVisible(false);

    // A project whose forces come from a model takes that model as the
    // source again, whatever the model holds (a model not built yet has no
    // length): the list, the pages and the data then agree on the source.
    // One with typed forces keeps them.
    const std::int32_t source = ProfData->RsuSource;
    if (source == project::kRsuBeamModel && RadioGroup_Loads->Count() > 1) {
        RadioGroup_Loads_Set(1);
        if (Hooks.Fill_field_balka) Hooks.Fill_field_balka(BeamHeader, BeamArrays);
        DeriveCantileverBothLoads();
        DeriveModelDiagrams();
    } else if (source == project::kRsuRackModel && RadioGroup_Loads->Count() > 2) {
        RadioGroup_Loads_Set(2);
        if (Hooks.Fill_field_rack) Hooks.Fill_field_rack(RackHeader, RackArrays);
        DeriveCantileverBothLoads();
    }

    State.PlateWidthPrompts = 0;
    Fill_field();
    State.PlateWidthPrompts = 1;

    StringGrid_LengthMySelect(1);
    if (ProfData->RsuCount[0] > 0) StringGrid_RSUMySelect(1);

    // No check runs on a section the user did not choose: with no section
    // in the lists the check refuses until one is picked.
    if (sectionMissing) {
        for (TSectSelectCom_ParamFrame* f : {SectSelectCom_ParamFrame1, SectSelectCom_ParamFrame2})
            for (gui::ComboBox* list : {f->ComboBox_profil, f->ComboBox_Tavr, f->ComboBox_h_b_square,
                                        f->ComboBox_h_b_rect, f->ComboBox_Cyl_D})
                list->SetItemIndex(-1);
        State.ShownItem = -1;
    }

    PageControl_Data->SetActivePage(TabSheet_Common);
    State.ProjectModified = 0;
    KeepModelsAsSaved();
    State.LoadsEdited = 0;
    State.ReportAllowed = 0;
}

void TSelectProfilSectForm::CommitProject(project::ProjectImage& image) {
    *ProfData = *image.data;
    for (int i = 0; i < image.materialCount; ++i) {
        const auto e = static_cast<std::size_t>(i);
        Materials.records[e] = image.materials.records[e];
        Materials.open[e] = image.materials.open[e];
    }
    Materials.current = image.materials.current;
    if (image.hasWeldSettings) WeldSettings = image.weldSettings;
    State.ShownSectionKind = image.shownSectionKind;
    if (image.shownSectionKind > 0) {
        State.ShownSection = image.shownSection;
        State.ShownSectionOpen = image.shownSectionOpen;
        // The file names the section by its catalogue row: a row that this
        // catalogue holds elsewhere is followed, a section it lacks is named
        // and not shown, rather than show the row now at the stored index.
        const project::StoredSectionLink link = project::RelinkStoredSection(State.ShownSection);
        if (link.outcome == project::StoredSectionOutcome::kNotFound) {
            State.ShownSectionKind = 0;
            State.ShownSection = {};
            State.ShownSectionOpen = {};
            platform::MessageBox(
                "Сечение " + link.name + " из проекта не найдено в сортаменте. Выберите сечение заново.", "",
                platform::kMbOk | platform::kMbIconWarning);
        }
    }
    if (image.hasWeldParam) {
        WeldParam = image.weldParam;
        State.WeldParamOpen = image.weldParamOpen;
    }

    // The model of the stream read: its header into the window, its arrays
    // into the memory the references name. Without a model stream the model
    // stays as New left it, without supports.
    if (ProfData->RsuSource == project::kRsuRackModel) {
        if (image.rackRead) {
            RackHeader = image.rackHeader;
            project::CopyModelArrays(image.rack.Refs(), RackArrays);
        } else {
            RackHeader.SupportCount = 0;
        }
    } else if (image.beamRead) {
        BeamHeader = image.beamHeader;
        project::CopyModelArrays(image.beam.Refs(), BeamArrays);
    } else {
        BeamHeader.SupportCount = 0;
    }
}

// --- Recent projects ---------------------------------------------------------------------

void TSelectProfilSectForm::NFileClick() {
    const std::array<gui::MenuItem*, 5> items = RecentItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QString& path = RecentList[i];
        if (path.isEmpty()) continue;
        NMRUSeparator->setVisible(true);
        items[i]->setVisible(true);
        // "&1" makes the digit the item's accelerator; an '&' of the path
        // is doubled so that it shows as itself.
        items[i]->setText(QString("&%1 %2").arg(i + 1).arg(QString(path).replace("&", "&&")));
    }
}

void TSelectProfilSectForm::NMRU1Click(gui::MenuItem* sender) {
    const std::array<gui::MenuItem*, 5> items = RecentItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == sender) {
            const QString path = RecentList[i];  // Open may change the list
            OpenProject(2, path);
            return;
        }
}
