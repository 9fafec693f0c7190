#pragma once
// The streams of a project file (unit Saveselectprof): "SELECTPROF" with the
// project data of the main window, and one model stream, "DATARACK" with the
// rack model when the design forces come from it, else "DATABEAM" with the
// beam model.
//
// "SELECTPROF", values: 0 material records stored minus one, 1 current
// material, 2 SectionKind, 3 ShownSectionKind, 4 WeldParamsSet. Data: the
// block (494,568 bytes), the material records (72 each), then the welded-
// section settings (216, welded I-beam), the shown section (88, when value 3
// is above 0) and the weld parameters (72, when value 4 is 1).
//
// Model streams, values: 0 q cases, 1 p store capacity, 2 r combinations,
// and for "DATABEAM" 3 the format version 1. Data: the header (beam 128,
// rack 2,512 bytes), then, when q > 0: regions, q loads (p records of 32
// bytes each), beam: place codes (p int32) and distances b (p doubles) /
// rack: eccentricities of the point loads and of the n loads (p doubles
// each), n loads, point loads (p records each), s supports, q case kinds
// (int32), q self-weight flags (bytes), q load factors, q reduction factors
// (doubles), q offsets rows of 7 int32, r x q combination coefficients.
//
// The readers check everything before they keep it and fill a ProjectImage;
// nothing of the window changes until the caller commits the image.
#include <cstdint>
#include <memory>
#include <string>

#include "project/material_table.h"
#include "project/model_records.h"
#include "project/select_prof_data.h"
#include "project/stream_archive.h"
#include "sectiondata/material_record.h"
#include "sectiondata/section_record.h"

namespace project {

inline constexpr const char* kStreamSelectProf = "SELECTPROF";
inline constexpr const char* kStreamDataBeam = "DATABEAM";
inline constexpr const char* kStreamDataRack = "DATARACK";

// What the writers take from the main window.
struct ProjectSource {
    const SelectProfData& data;
    const MaterialTable& materials;  // entries 0 and 1 and the current index
    const WeldedSectionSettings& weldSettings;
    const sectiondata::SectionRecord& shownSection;
    std::int32_t shownSectionKind;
    const std::array<std::uint8_t, 7>& shownSectionOpen;
    const sectiondata::WeldParamRecord& weldParam;
    const std::array<std::uint8_t, 7>& weldParamOpen;
    const BeamModelHeader& beamHeader;
    ModelArrayRefs beamArrays;
    const RackModelHeader& rackHeader;
    ModelArrayRefs rackArrays;
};

// A project as the readers found it in a file, checked.
struct ProjectImage {
    ProjectImage();
    ProjectImage(ProjectImage&&) = default;
    ProjectImage& operator=(ProjectImage&&) = default;
    // Back to a fresh image, keeping the memory of its block.
    void Reset();

    std::unique_ptr<SelectProfData> data;
    MaterialTable materials;
    int materialCount = 0;  // records read into materials from entry 0
    bool hasWeldSettings = false;
    WeldedSectionSettings weldSettings;
    std::int32_t shownSectionKind = 0;
    sectiondata::SectionRecord shownSection;  // read when shownSectionKind > 0
    std::array<std::uint8_t, 7> shownSectionOpen{};
    bool hasWeldParam = false;
    sectiondata::WeldParamRecord weldParam;
    std::array<std::uint8_t, 7> weldParamOpen{};
    // The model stream, when there was one; otherwise both models stay as
    // New leaves them.
    bool beamRead = false;
    bool rackRead = false;
    BeamModelHeader beamHeader;
    RackModelHeader rackHeader;
    LoadModelArrays beam;
    LoadModelArrays rack;
    // Why the reader refused a block whose values it could read: the field
    // outside the range the window takes for it (empty for damage).
    std::string refusal;

    // The image as the writers take it.
    ProjectSource Source();

  private:
    explicit ProjectImage(std::unique_ptr<SelectProfData> block);
};

// "SELECTPROF", then "DATARACK" when RsuSource is 2, else "DATABEAM". A
// failure logs the stream's blue line; the later stream is not attempted
// after a failure of "SELECTPROF". A project the reader would refuse is not
// written: *refusal then says why, as the reader's refusal names a field
// ("Значение поля "..." в проекте (...) не входит в список допустимых
// значений (...)"); it stays empty for a failure of the archive.
bool WriteProjectStreams(ArchiveHandle archive, const ProjectSource& source, std::string* refusal = nullptr);
bool ReadProjectStreams(ArchiveHandle archive, ProjectImage& image);

bool WriteSelectProf(ArchiveHandle archive, const ProjectSource& source, std::string* refusal = nullptr);
bool WriteDataBeam(ArchiveHandle archive, const BeamModelHeader& header, const ModelArrayRefs& arrays,
                   std::string* refusal = nullptr);
bool WriteDataRack(ArchiveHandle archive, const RackModelHeader& header, const ModelArrayRefs& arrays,
                   std::string* refusal = nullptr);
bool ReadSelectProf(ArchiveHandle archive, ProjectImage& image);
// A missing model stream is no failure: the model stays as it was.
bool ReadDataBeam(ArchiveHandle archive, ProjectImage& image);
bool ReadDataRack(ArchiveHandle archive, ProjectImage& image);

// The number of material records a project stores: entries 0 and 1, and
// up to the current entry when a file made a later one current.
int StoredMaterialCount(const MaterialTable& materials);

}  // namespace project
