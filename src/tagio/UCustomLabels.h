// The captions and tag names of the six custom fields. "CustomLabels.ini" keeps one set of them for each library.
#pragma once

#include "foundation/UQuorlinConst.h"

#include <array>
#include <optional>

namespace quorlin {

class TIniFile;

/// Indexed by CustomIndex.
struct TCustomTables
{
    using TTexts = std::array<QString, CustomFieldCount>;

    /// With the default captions and names.
    TCustomTables() { FillDefaults(); }

    TTexts CustomLabels;
    std::array<QString, CustomCategoryCount> CustomPluralLabels;
    /// Descriptions of user-defined text frames.
    TTexts ID3v2CustomNames;
    TTexts WmaCustomNames;
    /// APE files use them too.
    TTexts VorbisCustomNames;
    /// One Vorbis comment for each value.
    std::array<bool, CustomFieldCount> FlacMultiCustom{};
    /// Which parts of a reference composition fill the field; empty for none.
    TTexts CompositionMaps;

    /// Gives every blank caption and name its default; a blank plural takes the caption.
    void FillDefaults();

    bool operator==(const TCustomTables&) const = default;
};

/// The tables that this process works with.
TCustomTables& CustomTables();
void ResetCustomLabelCaptions();

/// The programs that remember whose labels they use, for they can work without a library.
enum class TLabelsProgram { Tagger, Ripper };
/// The section that stands for no library.
inline const QString NoLibrarySection = QStringLiteral("NONE");

/// The library whose labels the program uses.
QString ProgramLibrary(TLabelsProgram fProgram);
QString LabelsSectionOf(const QString& fLibrary);
TCustomTables ReadCustomLabelsSection(const TIniFile& fFile, const QString& fSection);
void WriteCustomLabelsSection(TIniFile& fFile, const QString& fSection, TCustomTables fTables);

// Loading resets the captions first. Without the file they stay so, and the result is False or nothing.

bool LoadCustomLabels(const QString& fSection);
/// Gives the library whose labels were loaded.
std::optional<QString> LoadProgramCustomLabels(TLabelsProgram fProgram);

// Saving gives False when the file cannot be written.

bool SaveCustomLabels(const QString& fSection);
bool SaveProgramLibrary(TLabelsProgram fProgram, const QString& fLibrary);
bool SaveProgramLibraryAndLabels(TLabelsProgram fProgram, const QString& fLibrary);

} // namespace quorlin
