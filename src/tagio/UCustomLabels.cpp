/*
 * Keeps the captions and tag names of the custom fields, in one table shared by the whole process
 * and in an INI file with a section per library. Loading builds a separate table from a section,
 * fills its blanks, checks it for collisions and only then replaces the shared one. Saving goes
 * the other way, from the shared table into the section. The "Libraries" section records which
 * library each program uses, and that name leads to the section to load.
 */
#include "tagio/UCustomLabels.h"

#include "foundation/UIniFileClass.h"
#include "foundation/UMessageService.h"
#include "foundation/UQuorlinSettingsClass.h"
#include "tagio/UTagMaps.h"
#include "tagio/UTrackFields.h"

#include <QFileInfo>

namespace quorlin {

namespace {

const QString LibrariesSection = QStringLiteral("Libraries");

// Pairs the suffix of an INI key with the member that holds the names for that format. Filling,
// reading and writing all loop over NameTables, so a format added there is covered by all three.
struct TNameTable
{
    const char* KeySuffix;
    TCustomTables::TTexts TCustomTables::*Names;
};

constexpr std::array<TNameTable, 3> NameTables{{{"ID3V2", &TCustomTables::ID3v2CustomNames},
                                                {"WMA", &TCustomTables::WmaCustomNames},
                                                {"VORBIS", &TCustomTables::VorbisCustomNames}}};

QString NumberedKey(const char* fStem, int fIndex)
{
    // Keys count from 1 while the arrays count from 0: index 0 gives "Custom1", and with a suffix
    // "Custom1ID3V2".
    return fStem + QString::number(fIndex + 1);
}

QString ProgramKey(TLabelsProgram fProgram)
{
    return fProgram == TLabelsProgram::Ripper ? "Ripper" : "Tagger";
}

void FillIfBlank(QString& fText, const QString& fDefault)
{
    // Text of spaces alone counts as blank; any other text stays untouched, outer spaces included.
    if (fText.trimmed().isEmpty())
        fText = fDefault;
}

bool SaveWithLabels(TIniFile& fFile, const QString& fSection)
{
    // Fills the shared table itself, not just the copy that is written, so that memory and file
    // agree after a save.
    CustomTables().FillDefaults();
    WriteCustomLabelsSection(fFile, LabelsSectionOf(fSection), CustomTables());
    return fFile.UpdateFile();
}

} // namespace

void TCustomTables::FillDefaults()
{
    for (int index = 0; index < CustomFieldCount; ++index) {
        FillIfBlank(CustomLabels[index], DefaultCustomLabel(index + 1));
        for (const TNameTable& table : NameTables)
            FillIfBlank((this->*table.Names)[index], DefaultCustomTagName(index + 1));
    }
    // Must run after the loop above, since a blank plural takes the label of the same index, which
    // by then is filled. The categories are thus the first of the custom fields.
    for (int index = 0; index < CustomCategoryCount; ++index)
        FillIfBlank(CustomPluralLabels[index], CustomLabels[index]);
}

// Returns the live table, not a copy: what a caller changes is seen by all others at once and is
// what the next save writes.
TCustomTables& CustomTables()
{
    static TCustomTables tables;
    return tables;
}

void ResetCustomLabelCaptions()
{
    // Only the captions are emptied. Tag names that are set outlive the reset, because
    // FillDefaults touches blank ones alone.
    CustomTables().CustomLabels = {};
    CustomTables().CustomPluralLabels = {};
    CustomTables().FillDefaults();
}

QString ProgramLibrary(TLabelsProgram fProgram)
{
    return TIniFile(CustomLabelsFileName()).ReadString(LibrariesSection, ProgramKey(fProgram));
}

QString LabelsSectionOf(const QString& fLibrary)
{
    return fLibrary.isEmpty() ? NoLibrarySection : fLibrary;
}

TCustomTables ReadCustomLabelsSection(const TIniFile& fFile, const QString& fSection)
{
    TCustomTables tables;
    for (int index = 0; index < CustomCategoryCount; ++index) {
        // A missing plural key gets the default label right here, so it does not follow a singular
        // that the user has renamed.
        tables.CustomPluralLabels[index] =
            fFile.ReadString(fSection, NumberedKey("CustomPlural", index), DefaultCustomLabel(index + 1));
    }
    for (int index = 0; index < CustomFieldCount; ++index) {
        const QString key = NumberedKey("Custom", index);
        // Read without a default: a missing key comes back blank and is filled by FillDefaults at
        // the end.
        tables.CustomLabels[index] = fFile.ReadString(fSection, key);
        for (const auto& [suffix, names] : NameTables)
            (tables.*names)[index] = fFile.ReadString(fSection, key + suffix);
        tables.FlacMultiCustom[index] = fFile.ReadBool(fSection, NumberedKey("CustomFLACMulti", index), false);
        tables.CompositionMaps[index] = fFile.ReadString(fSection, EnumTagName(CustomTag(index)));
    }
    tables.FillDefaults();
    return tables;
}

// The table is taken by value, so filling the blanks for the file leaves the caller's table
// unchanged.
void WriteCustomLabelsSection(TIniFile& fFile, const QString& fSection, TCustomTables fTables)
{
    fTables.FillDefaults();
    for (int index = 0; index < CustomFieldCount; ++index)
        fFile.WriteString(fSection, NumberedKey("Custom", index), fTables.CustomLabels[index]);
    for (int index = 0; index < CustomCategoryCount; ++index)
        fFile.WriteString(fSection, NumberedKey("CustomPlural", index), fTables.CustomPluralLabels[index]);
    for (int index = 0; index < CustomFieldCount; ++index) {
        for (const auto& [suffix, names] : NameTables)
            fFile.WriteString(fSection, NumberedKey("Custom", index) + suffix, (fTables.*names)[index]);
        fFile.WriteString(fSection, NumberedKey("CustomFLACMulti", index), fTables.FlacMultiCustom[index] ? "1" : "0");
    }
    // The composition maps are keyed by the tag's own name, not by a number; the reader builds the
    // same key through CustomTag(index), and the two must stay in step.
    for (const TEnumTags tag : CustomTags)
        fFile.WriteString(fSection, EnumTagName(tag), fTables.CompositionMaps[CustomIndex(tag)]);
}

bool LoadCustomLabels(const QString& fSection)
{
    // Comes before the check for the file, so that without one the captions are the defaults and
    // not those of the library used before.
    ResetCustomLabelCaptions();
    if (!QFileInfo::exists(CustomLabelsFileName()))
        return false;
    TCustomTables tables = ReadCustomLabelsSection(TIniFile(CustomLabelsFileName()), LabelsSectionOf(fSection));
    // A custom field under the tag of another field would overwrite it at its next edit.
    if (const QString collisions = CollidingCustomNames(tables); !collisions.isEmpty()) {
        ShowErrorBox(QCoreApplication::translate("quorlin::TCustomTables",
                                                 "In %1, custom fields of %2 share a tag with other fields:\n%3\nThe "
                                                 "default tag names of the custom fields are used for these formats.")
                         .arg(CustomLabelsFileName(), LabelsSectionOf(fSection), collisions));
    }
    CustomTables() = tables;
    return true;
}

std::optional<QString> LoadProgramCustomLabels(TLabelsProgram fProgram)
{
    const QString library = ProgramLibrary(fProgram);
    // The optional may hold an empty name: that means the labels were loaded from the section for
    // no library. Nothing is returned only when the INI file does not exist.
    return LoadCustomLabels(library) ? std::optional(library) : std::nullopt;
}

bool SaveCustomLabels(const QString& fSection)
{
    TIniFile file(CustomLabelsFileName());
    return SaveWithLabels(file, fSection);
}

bool SaveProgramLibrary(TLabelsProgram fProgram, const QString& fLibrary)
{
    TIniFile file(CustomLabelsFileName());
    file.WriteString(LibrariesSection, ProgramKey(fProgram), fLibrary);
    return file.UpdateFile();
}

bool SaveProgramLibraryAndLabels(TLabelsProgram fProgram, const QString& fLibrary)
{
    TIniFile file(CustomLabelsFileName());
    file.WriteString(LibrariesSection, ProgramKey(fProgram), fLibrary);
    // The library's name and the labels go through the same TIniFile, so one UpdateFile covers
    // both and its result speaks for both.
    return SaveWithLabels(file, fLibrary);
}

} // namespace quorlin
