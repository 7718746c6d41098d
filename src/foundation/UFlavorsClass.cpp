/*
 * Keeps a list of flavor records in step with the flavor files of one folder and with a block of
 * the settings file. GenerateFileName turns a caption into a path, and ScanAllFlavors goes the
 * other way by cutting the fixed ending off the file names. Registering and unregistering build a
 * new list and pass it to Store, which writes the settings or puts the old list back.
 * ChangeSelected and LoadFromSettings change the list in memory only.
 */
#include "foundation/UFlavorsClass.h"

#include "foundation/UFileScannerClass.h"
#include "foundation/UMySysutils.h"

#include <QFileInfo>

#include <algorithm>

namespace quorlin {

namespace {

const QString FileNameEnd = QStringLiteral("PickData.xml");
const QString TemplateCaption = QStringLiteral("Template");

bool IsSameCaption(const QString& fFirst, const QString& fSecond)
{
    return fFirst.compare(fSecond, Qt::CaseInsensitive) == 0;
}

// Gives -1 when nothing matches. Callers may pass that on to Items.value, which then returns an
// empty record.
template <typename TPredicate>
qsizetype IndexWhere(const QList<TFlavorRec>& fItems, TPredicate fPredicate)
{
    const auto found = std::ranges::find_if(fItems, fPredicate);
    return found == fItems.end() ? -1 : found - fItems.begin();
}

} // namespace

TFlavors::TFlavors() : TListObjRoot({"caption", "hot"}), oDirectoryPath(ProgramDataFolder() + "Flavors/") {}

void TFlavors::AssignFlavorFolder(const QString& fFolder)
{
    // Records already in the list keep the filename they were built with; the new folder counts
    // for names generated from now on.
    oDirectoryPath = WithTrailingSlash(fFolder);
}

qsizetype TFlavors::HotIndex() const
{
    return IndexWhere(Items, &TFlavorRec::Hot);
}

QString TFlavors::HotFlavor() const
{
    return Items.value(HotIndex()).Caption;
}

TFlavorRec TFlavors::CurrentFlavor() const
{
    // Raises the -1 of "none hot" to 0, the first flavor.
    return Items.value(std::max<qsizetype>(HotIndex(), 0));
}

qsizetype TFlavors::IndexOfCaption(const QString& fCaption) const
{
    return IndexWhere(Items, [&](const TFlavorRec& fFlavor) { return IsSameCaption(fFlavor.Caption, fCaption); });
}

QString TFlavors::ItemFileName(const QString& fCaption) const
{
    return Items.value(IndexOfCaption(fCaption)).filename;
}

QStringList TFlavors::CopyCaptions() const
{
    QStringList captions;
    for (const TFlavorRec& flavor : Items)
        captions.append(flavor.Caption);
    return captions;
}

bool TFlavors::ChangeSelected(const QString& fCaption)
{
    const qsizetype selected = IndexOfCaption(fCaption);
    // Leaves before a Hot flag is touched, so an unknown caption does not disturb the current
    // selection.
    if (selected < 0)
        return false;
    for (qsizetype index = 0; index < Count(); ++index)
        Items[index].Hot = index == selected;
    return true;
}

QString TFlavors::Line(qsizetype fIndex) const
{
    return FormatRow({Items[fIndex].Caption, Items[fIndex].Hot ? "1" : "0"});
}

void TFlavors::LoadFromSettings(const QStringList& fCaptions, qsizetype fHotIndex)
{
    // fHotIndex counts within fCaptions: with two records already present, 0 makes the third one
    // hot.
    Items += RecordsOf(fCaptions, fHotIndex);
}

bool TFlavors::IsValidCaption(const QString& fCaption)
{
    // Barring the template's caption in any case keeps the template out of the scans and stops it
    // from being the target of its own copy.
    return IsPlainFileName(fCaption.trimmed()) && !IsSameCaption(fCaption, TemplateCaption);
}

QString TFlavors::GenerateFileName(const QString& fCaption) const
{
    // Unlike IsValidCaption this accepts the template's caption, because the source of the copy is
    // named here too: "Template" gives "TemplatePickData.xml" in the flavor folder.
    return IsPlainFileName(fCaption) ? oDirectoryPath + fCaption + FileNameEnd : QString();
}

bool TFlavors::CreateEmptyFlavorFileFromTemplate(const QString& fCaption) const
{
    return IsValidCaption(fCaption) && CopyFileTo(GenerateFileName(TemplateCaption), GenerateFileName(fCaption), false);
}

QStringList TFlavors::ScanAllFlavors() const
{
    // A caption stands for a file in the flavor folder itself, so one in a sub-folder could never be opened.
    QStringList captions;
    for (const QString& path : TFileScannerIOUtils::ListFilesInSingleDirectory(oDirectoryPath, {"xml"})) {
        const QString name = ExtractFileName(path);
        // The ending is compared with case, as GenerateFileName rebuilds it in exactly this form:
        // "JazzPickData.xml" gives "Jazz", while "JazzPickData.XML" is passed over.
        if (name.endsWith(FileNameEnd) && IsValidCaption(name.chopped(FileNameEnd.size())))
            captions.append(name.chopped(FileNameEnd.size()));
    }
    return captions;
}

QStringList TFlavors::ScanNewFlavors() const
{
    QStringList captions = ScanAllFlavors();
    captions.removeIf([this](const QString& fCaption) { return IndexOfCaption(fCaption) >= 0; });
    return captions;
}

bool TFlavors::RegisterFlavor(const QString& fSettingsFile, const QString& fCaption)
{
    if (IndexOfCaption(fCaption) >= 0)
        return true;
    return IsValidCaption(fCaption) && QFileInfo::exists(GenerateFileName(fCaption)) &&
           RegisterNewFlavors(fSettingsFile, {fCaption});
}

bool TFlavors::UnRegisterFlavor(const QString& fSettingsFile, const QString& fCaption)
{
    const qsizetype index = IndexOfCaption(fCaption);
    if (index < 0)
        return true;
    QList<TFlavorRec> remaining = Items;
    // When the hot flavor goes, the first one left takes over: from A, B (hot), C, removing B
    // makes A hot.
    if (remaining.takeAt(index).Hot && !remaining.isEmpty())
        remaining.first().Hot = true;
    return Store(fSettingsFile, remaining);
}

bool TFlavors::RegisterFlavors(const QString& fSettingsFile, const QStringList& fCaptions)
{
    return !fCaptions.isEmpty() && Store(fSettingsFile, RecordsOf(fCaptions));
}

bool TFlavors::RegisterNewFlavors(const QString& fSettingsFile, const QStringList& fCaptions)
{
    // Does not look for duplicates, so fCaptions must hold no registered caption; RegisterFlavor
    // checks this, and ScanNewFlavors returns such a list.
    return Store(fSettingsFile, Items + RecordsOf(fCaptions));
}

QStringList TFlavors::XMLFlavorsBlock()
{
    return {TXMLIO::OpenBlock(XmlTag()), TXMLIO::CloseBlock(XmlTag())};
}

bool TFlavors::WriteXmlFlavorFile(const QString& fFilename, const QStringList& fLines)
{
    return TXMLIO::WriteIniXmlFile(fFilename, fLines);
}

QList<TFlavorRec> TFlavors::RecordsOf(const QStringList& fCaptions, qsizetype fHotIndex) const
{
    QList<TFlavorRec> records;
    // Before the append, records.size() is the index of the new record, so the default of -1 marks
    // none as hot.
    for (const QString& caption : fCaptions)
        records.append({caption, GenerateFileName(caption), records.size() == fHotIndex});
    return records;
}

bool TFlavors::Store(const QString& fSettingsFile, QList<TFlavorRec> fItems)
{
    // UpdateXML is given no list, so the new one must be in Items before the call. Meanwhile
    // fItems holds the old one, ready to be swapped back.
    Items.swap(fItems);
    if (UpdateXML(fSettingsFile, XmlTag()))
        return true;
    Items.swap(fItems);
    return false;
}

} // namespace quorlin
