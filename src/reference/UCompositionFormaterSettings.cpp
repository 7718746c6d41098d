// The formatter's settings as the "CC" block of an XML document.
#include "reference/UCompositionFormaterClass.h"

#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"
#include "foundation/UXMLSettingsClass.h"

namespace quorlin {

namespace {

// Goes in front of the node names on reading and writing alike, so "lang" becomes "CC//lang".
const QString Block = QStringLiteral("CC//");
const QString StandardName = QStringLiteral("Standard");

/// A delimiter is stored as the code of its character, so that a blank survives.
QString CharacterOfCode(const QString& fCode)
{
    // Text that is no number counts as 0, and 0 gives an empty delimiter. "32" gives a blank,
    // while a missing node gives none.
    const auto code = static_cast<char16_t>(StrToIntOrDefault(fCode, 0));
    return code == 0 ? QString() : QString(QChar(code));
}

// The inverse of CharacterOfCode: " " becomes "32" and an empty delimiter an empty node. Just the
// first character is kept, so ", " is stored as "44".
QString CodeOfCharacter(const QString& fDelimiter)
{
    return fDelimiter.isEmpty() ? QString() : QString::number(fDelimiter.front().unicode());
}

// Trimming serves the test alone. Text that is not blank comes back with its outer spaces.
QString NotBlankOr(const QString& fText, const QString& fDefault)
{
    return fText.trimmed().isEmpty() ? fDefault : fText;
}

} // namespace

QByteArray TCompositionFormater::DefaultSettingsDocument()
{
    return TXMLIO::FileHeaderUTF8().toUtf8() +
           "<root><CC><lang>EN</lang><order>INCROKT</order>"
           "<tonality><Fhalf>F</Fhalf><Dhalf>32</Dhalf><Fmajor>F</Fmajor><Dmajor>32</Dmajor></tonality>"
           "<opus><Fopus>A</Fopus><dot>N</dot><Dopus/><lead>0000</lead></opus>"
           "<instru><amp>Y</amp><show>Y</show></instru><nikdelim>34-34</nikdelim>"
           "<cat><dot>N</dot><Dcat>N</Dcat><lead>000</lead></cat>"
           "<rank><symb>#</symb><Drank>N</Drank><lead>0</lead></rank>"
           "<compdelim>,</compdelim><perfdelim>;</perfdelim><perfformat>L,F</perfformat></CC></root>";
}

bool TCompositionFormater::ReadXMLSettings(const QString& fFileName)
{
    // Remembered even when loading fails, because WriteXMLSettings saves to this name.
    oXmlFileName = fFileName;
    TXMLIO document;
    if (document.SetFilename(fFileName))
        ReadSettings(document);
    return document.Loaded();
}

// Leaves oXmlFileName alone, so a later WriteXMLSettings still goes to the file named before.
bool TCompositionFormater::ReadXMLSettingsFromStream(const QByteArray& fStream)
{
    TXMLIO document;
    if (document.LoadFromStream(fStream))
        ReadSettings(document);
    return document.Loaded();
}

bool TCompositionFormater::WriteXMLSettings() const
{
    TXMLIO document;
    // The file is loaded before the values are set, so nodes that WriteSettings does not name stay
    // in it. If a node cannot be set, nothing is saved.
    return document.SetFilename(oXmlFileName) && WriteSettings(document) && document.SaveFile();
}

QByteArray TCompositionFormater::WriteXMLSettingsToStream() const
{
    TXMLIO document;
    // The default document supplies the root to write under. Its "instru//show" has no entry in
    // WriteSettings and so keeps the "Y" given there.
    document.LoadFromStream(DefaultSettingsDocument());
    WriteSettings(document);
    return document.SaveToStream();
}

QString TCompositionFormater::GetPerformersFormat(const QString& fFileName)
{
    TCompositionFormater formatter;
    // The result can be ignored: if the file does not load, AlbumArtist still has its initial
    // value, and that is returned.
    formatter.ReadXMLSettings(fFileName);
    return formatter.AlbumArtist;
}

void TCompositionFormater::ReadSettings(const TXMLIO& fDocument)
{
    const auto value = [&](const char* fNode) { return fDocument.CoreGetValue(Block + fNode); };

    UsrName = NotBlankOr(value("usrname"), StandardName);
    // A blank language or order keeps the value the formatter already has, so a second read builds
    // on the first. The user name falls back to StandardName instead.
    Language = NotBlankOr(value("lang"), Language);
    Order = NotBlankOr(value("order").trimmed(), Order);
    // An order that is one letter short and has no "Y" gets it as the last part.
    if (Order.size() == PartCount - 1 && !Order.contains('Y'))
        Order += 'Y';
    // A missing node shows all parts. The cut to PartCount keeps the loop inside OrderShow, and a
    // shorter text such as "YN" sets the first two flags and leaves the others as they were.
    const QString shown = NotBlankOr(value("ordershow").trimmed(), QString(PartCount, 'Y')).left(PartCount);
    for (qsizetype position = 0; position < shown.size(); ++position)
        OrderShow[position] = shown[position] == 'Y';

    // The formats keep their current value when the node is blank, but the delimiters do not: a
    // missing code clears them.
    Settings.Tonality = {
        NotBlankOr(value("tonality//Fhalf"), Settings.Tonality.HalfNotes), CharacterOfCode(value("tonality//Dhalf")),
        NotBlankOr(value("tonality//Fmajor"), Settings.Tonality.MajMin), CharacterOfCode(value("tonality//Dmajor"))};
    Settings.Opus = {value("opus//dot") == "Y", NotBlankOr(value("opus//Fopus"), Settings.Opus.Format),
                     CharacterOfCode(value("opus//Dopus")), value("opus//lead").trimmed()};
    // Tested against "N", so a missing node means on. The other flags need a "Y" and are off
    // without one.
    Settings.Instruments = {value("instru//amp") != "N"};
    Settings.Catalog = {value("cat//dot").startsWith('Y'), value("cat//Dcat").startsWith('Y'),
                        value("cat//lead").trimmed()};
    Settings.Ranking = {value("rank//symb"), value("rank//Drank") == "Y", value("rank//lead")};
    // The codes are digits, so the first "-" parts them: "34-34" puts a double quote on both
    // sides. A missing node keeps the separators, while "-" alone clears both.
    if (const QString codes = value("nikdelim"); !codes.isEmpty()) {
        const auto [opening, closing] = SplitAtFirst(codes, "-", true);
        Settings.NickName.Separator = {CharacterOfCode(opening), CharacterOfCode(closing)};
    }

    // These two delimiters are stored as encoded text and not as a character code, so they may be
    // longer than one character.
    if (const QString delimiter = value("compdelim"); !delimiter.isEmpty())
        ComposerDelimiter = TXMLIO::DecodeSpecialChar(delimiter, true);
    if (const QString delimiter = value("perfdelim"); !delimiter.isEmpty())
        PerformerDelimiter = TXMLIO::DecodeSpecialChar(delimiter, true);
    AlbumArtist = NotBlankOr(value("perfformat"), "L,F");
}

bool TCompositionFormater::WriteSettings(TXMLIO& fDocument) const
{
    // ReadSettings takes one character of "ordershow" for each part, so this must return a single
    // letter, "Y" for true.
    const auto flag = TXMLSettings::BoolToXMLString;
    QString shown;
    for (const bool isShown : OrderShow)
        shown += flag(isShown);

    // The names bind by the order in which the members of Settings are declared. A member added or
    // moved there has to be matched here.
    const auto& [tonality, opus, instruments, nickname, catalog, ranking] = Settings;
    const std::pair<const char*, QString> values[] = {
        {"usrname", NotBlankOr(UsrName, StandardName)},
        {"lang", Language},
        {"order", Order},
        {"ordershow", shown},
        {"tonality//Fhalf", tonality.HalfNotes},
        {"tonality//Dhalf", CodeOfCharacter(tonality.DelimHalfNote)},
        {"tonality//Fmajor", tonality.MajMin},
        {"tonality//Dmajor", CodeOfCharacter(tonality.DelimMajMin)},
        {"instru//amp", flag(instruments.Ampercent)},
        {"opus//Fopus", opus.Format},
        {"opus//dot", flag(opus.ShowDot)},
        {"opus//Dopus", CodeOfCharacter(opus.Delimiter)},
        {"opus//lead", opus.Leading},
        {"nikdelim", CodeOfCharacter(nickname.Separator[0]) + '-' + CodeOfCharacter(nickname.Separator[1])},
        {"cat//dot", flag(catalog.ShowDot)},
        {"cat//Dcat", flag(catalog.AddSpace)},
        {"cat//lead", catalog.Leading},
        {"rank//symb", ranking.symbol},
        {"rank//Drank", flag(ranking.AddSpace)},
        {"rank//lead", ranking.Leading},
        {"compdelim", TXMLIO::EncodeSpecialChar(ComposerDelimiter, true)},
        {"perfdelim", TXMLIO::EncodeSpecialChar(PerformerDelimiter, true)},
        {"perfformat", AlbumArtist}};
    // Stops at the first node that cannot be set, which leaves the document partly written; the
    // false result tells the caller not to save it.
    return std::ranges::all_of(values, [&](const auto& fValue) {
        return fDocument.SetOrCreateWithParents(Block + fValue.first, fValue.second);
    });
}

} // namespace quorlin
