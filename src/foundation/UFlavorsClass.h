#pragma once

#include "foundation/UListObjRootClass.h"

namespace quorlin {

struct TFlavorRec
{
    QString Caption;
    QString filename;
    bool Hot = false;
};

/// The flavors that a program has registered: named sets of pick lists, one file each, of which the hot one is in use.
/// Captions compare ignoring case.
class TFlavors : public TListObjRoot<TFlavorRec>
{
public:
    /// Starts on the folder "Flavors" of the user's data folder.
    TFlavors();

    const QString& DirectoryPath() const { return oDirectoryPath; }
    void AssignFlavorFolder(const QString& fFolder);

    /// -1 when no flavor is hot.
    qsizetype HotIndex() const;
    /// Empty when no flavor is hot.
    QString HotFlavor() const;
    /// The flavor in use: the hot one, else the first; an empty record for an empty list.
    TFlavorRec CurrentFlavor() const;
    QString HotFileName() const { return CurrentFlavor().filename; }
    qsizetype IndexOfCaption(const QString& fCaption) const;
    QString ItemFileName(const QString& fCaption) const;
    QStringList CopyCaptions() const;
    /// Makes that flavor the only hot one; False when there is none of that caption.
    bool ChangeSelected(const QString& fCaption);

    QString Line(qsizetype fIndex) const override;
    /// Appends to the list.
    void LoadFromSettings(const QStringList& fCaptions, qsizetype fHotIndex);

    /// False for a blank caption, for one that would leave the flavor folder, and for the template's.
    static bool IsValidCaption(const QString& fCaption);
    /// Empty for a caption that would leave the flavor folder.
    QString GenerateFileName(const QString& fCaption) const;
    /// Replaces an existing file of that flavor.
    [[nodiscard]] bool CreateEmptyFlavorFileFromTemplate(const QString& fCaption) const;
    /// The captions of all flavor files.
    QStringList ScanAllFlavors() const;
    /// Those that are not registered.
    QStringList ScanNewFlavors() const;

    // These rewrite the settings file's block. When that fails, the list stays as it was.
    /// False when the flavor has no file.
    bool RegisterFlavor(const QString& fSettingsFile, const QString& fCaption);
    bool UnRegisterFlavor(const QString& fSettingsFile, const QString& fCaption);
    /// Replaces all flavors, and leaves none hot; False for an empty list.
    bool RegisterFlavors(const QString& fSettingsFile, const QStringList& fCaptions);
    bool RegisterNewFlavors(const QString& fSettingsFile, const QStringList& fCaptions);

    static QString XmlTag() { return "flavors"; }
    /// The lines of an empty block.
    static QStringList XMLFlavorsBlock();
    [[nodiscard]] static bool WriteXmlFlavorFile(const QString& fFilename, const QStringList& fLines);

private:
    QList<TFlavorRec> RecordsOf(const QStringList& fCaptions, qsizetype fHotIndex = -1) const;
    bool Store(const QString& fSettingsFile, QList<TFlavorRec> fItems);

    QString oDirectoryPath;
};

} // namespace quorlin
