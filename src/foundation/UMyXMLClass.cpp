#include "foundation/UMyXMLClass.h"

#include "foundation/UMyText.h"
#include "platform/desktop/UFileSystem.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "platform/desktop/USecrets.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringDecoder>

namespace quorlin {

namespace {

// White space is dropped between elements only, and line breaks inside values stay as they were written.
constexpr unsigned ParseOptions =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_comments | pugi::parse_ws_pcdata_single;

struct TEscape
{
    QStringView Plain;
    QStringView Code; // what follows the percent sign
    bool IsLineBreak = false;
};
constexpr TEscape Escapes[] = {{u"\"", u"22"}, {u"&", u"26"}, {u"/", u"2F"},
                               {u"<", u"3C"},  {u">", u"3E"}, {u"\r\n", u"0D%0A", true}};
constexpr QStringView PercentCode = u"25";

/// Whether a percent sign before this text must be escaped: a code follows, at once or behind any number of "25".
/// Nowhere else is "%25" an escape, so "100%25" is written and read as it stands.
bool ReadsAsEscape(QStringView fAfterPercent)
{
    while (fAfterPercent.startsWith(PercentCode))
        fAfterPercent = fAfterPercent.mid(PercentCode.size());
    return std::ranges::any_of(Escapes, [&](const TEscape& fEscape) { return fAfterPercent.startsWith(fEscape.Code); });
}

const TEscape* EscapeAt(QStringView fText, QStringView TEscape::*fForm, bool fLineBreaks)
{
    const auto found = std::ranges::find_if(Escapes, [&](const TEscape& fEscape) {
        return fText.startsWith(fEscape.*fForm) && (fLineBreaks || !fEscape.IsLineBreak);
    });
    return found == std::end(Escapes) ? nullptr : found;
}

bool IsText(pugi::xml_node fNode)
{
    return fNode.type() == pugi::node_pcdata || fNode.type() == pugi::node_cdata;
}

bool IsElementName(const QString& fName)
{
    static const QRegularExpression name(R"(\A[\p{L}_][\p{L}\p{N}_.:-]*\z)");
    return name.match(fName).hasMatch();
}

pugi::xml_node AppendElement(pugi::xml_node fParent, const QString& fName)
{
    return IsElementName(fName) ? fParent.append_child(qUtf8Printable(fName)) : pugi::xml_node();
}

QStringList StepsOf(const QString& fPath)
{
    return SplitToStrings(fPath, TXMLIO::XmlDelim(), true, false);
}

QStringList AttributesOf(pugi::xml_node fElement, bool fWithNames, bool fDecode)
{
    QStringList attributes;
    for (const pugi::xml_attribute attribute : fElement.attributes()) {
        const QString value = fDecode ? TXMLIO::DecodeSpecialChar(attribute.value()) : QString(attribute.value());
        attributes.append(fWithNames ? QString(attribute.name()) + '=' + value : value);
    }
    return attributes;
}

struct TByteWriter final : pugi::xml_writer
{
    void write(const void* fData, size_t fSize) override { Bytes.append(static_cast<const char*>(fData), fSize); }

    QByteArray Bytes;
};

} // namespace

TXMLIO::TXMLIO(const QString& fAppName, bool fPrivateDir) : oFilename(XMLSettingsFileName(fAppName, fPrivateDir)) {}

QString TXMLIO::XMLSettingsFileName(const QString& fAppName, bool fPrivate)
{
    return ProgramDataFileName(fAppName, fPrivate, "xml");
}

bool TXMLIO::SetFilename(const QString& fFilename)
{
    oFilename = fFilename;
    return LoadFile();
}

bool TXMLIO::LoadFile()
{
    return QFileInfo::exists(oFilename) ? LoadFromStream(ReadWholeFile(oFilename).value_or(QByteArray())) : Loaded();
}

bool TXMLIO::LoadFromStream(const QByteArray& fStream)
{
    // The parser knows the Unicode encodings; any other that the document declares is decoded first.
    const QString declaration = RegexFirstMatch(QString::fromLatin1(fStream.left(100)), R"(\A<\?xml[^>]*)");
    const QString encoding = RegexFirstMatch(declaration, R"(encoding\s*=\s*["']\K[\w-]+)");
    if (!encoding.isEmpty() && !encoding.startsWith("utf", Qt::CaseInsensitive)) {
        if (QStringDecoder decoder(qPrintable(encoding)); decoder.isValid())
            return LoadFromString(decoder.decode(fStream));
    }
    return Parse(fStream, pugi::encoding_auto);
}

bool TXMLIO::LoadFromString(const QString& fText)
{
    return Parse(fText.toUtf8(), pugi::encoding_utf8);
}

bool TXMLIO::LoadFromClipBoard()
{
    return LoadFromString(QGuiApplication::clipboard()->text());
}

bool TXMLIO::Parse(const QByteArray& fBytes, pugi::xml_encoding fEncoding)
{
    // After an error the parser keeps what it had read so far, which must never be saved over the whole.
    if (!oDOM.load_buffer(fBytes.constData(), fBytes.size(), ParseOptions, fEncoding))
        oDOM.reset();
    return Loaded();
}

bool TXMLIO::SaveFile(const QString& fFilename) const
{
    oSaveError.clear();
    return Loaded() && WriteWholeFile(fFilename, SaveToStream(), TReplacingFile::TAccess::LikeTarget, &oSaveError);
}

QByteArray TXMLIO::SaveToStream() const
{
    if (!Loaded())
        return {};
    TByteWriter writer;
    writer.Bytes = FileHeaderUTF8().toUtf8() + '\n';
    oDOM.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return writer.Bytes;
}

std::vector<pugi::xml_node> TXMLIO::SelectNodes(const QString& fPath) const
{
    std::vector<pugi::xml_node> elements;
    try {
        pugi::xpath_node_set selection = Root().select_nodes(qUtf8Printable(fPath));
        selection.sort();
        for (const pugi::xpath_node& selected : selection) {
            if (selected.node().type() == pugi::node_element)
                elements.push_back(selected.node());
        }
    } catch (const pugi::xpath_exception&) {
        elements.clear();
    }
    return elements;
}

pugi::xml_node TXMLIO::FirstNode(const QString& fPath) const
{
    const auto elements = SelectNodes(fPath);
    return elements.empty() ? pugi::xml_node() : elements.front();
}

std::optional<QString> TXMLIO::CoreGetValue2(const QString& fPath) const
{
    const pugi::xml_node element = FirstNode(fPath);
    return element ? std::optional(ElementText(element)) : std::nullopt;
}

QStringList TXMLIO::CoreGetValues(const QString& fPath, bool fDecode) const
{
    QStringList values;
    for (const pugi::xml_node element : SelectNodes(fPath))
        values.append(fDecode ? DecodeSpecialChar(ElementText(element)) : ElementText(element));
    return values;
}

QList<QStringList> TXMLIO::CoreGetValuesAttributes(const QString& fPath, bool fWithNames) const
{
    QList<QStringList> rows;
    for (const pugi::xml_node element : SelectNodes(fPath))
        rows.append(AttributesOf(element, fWithNames, true));
    return rows;
}

qsizetype TXMLIO::ReadAttributes(const QString& fPath, const std::function<void(const QStringList&)>& fCallback) const
{
    const auto elements = SelectNodes(fPath);
    if (fCallback) {
        for (const pugi::xml_node element : elements)
            fCallback(AttributesOf(element, true, false));
    }
    return std::ssize(elements);
}

bool TXMLIO::CoreSetValue(const QString& fPath, const QString& fValue)
{
    return SetElementValue(FirstNode(fPath), fValue);
}

bool TXMLIO::CoreCreateValue(const QString& fPath, const QString& fValue)
{
    const auto [parent, lastStep] = FindParentPath(fPath);
    return SetElementValue(lastStep.isEmpty() ? AppendElement(Root(), fPath.trimmed())
                                              : AppendElement(FirstNode(parent), lastStep),
                           fValue);
}

bool TXMLIO::CoreSetORCreateValue(const QString& fPath, const QString& fValue)
{
    return NodeExist(fPath) ? CoreSetValue(fPath, fValue) : CoreCreateValue(fPath, fValue);
}

bool TXMLIO::SetOrCreateWithParents(const QString& fPath, const QString& fValue)
{
    const auto [parent, lastStep] = FindParentPath(fPath);
    if (!lastStep.isEmpty() && !NodeExist(parent))
        SetOrCreateWithParents(parent, {});
    return CoreSetORCreateValue(fPath, fValue);
}

QString TXMLIO::ElementText(pugi::xml_node fElement)
{
    // Not recursive: an answer from outside may be nested deeper than the stack.
    QString text;
    fElement.find_node([&](pugi::xml_node fNode) {
        if (IsText(fNode))
            text += fNode.value();
        return false;
    });
    return text;
}

bool TXMLIO::SetElementValue(pugi::xml_node fElement, const QString& fValue)
{
    const pugi::xml_node first = fElement.first_child();
    if (!fElement || (first && !IsText(first)))
        return false;
    while (IsText(fElement.first_child()))
        fElement.remove_child(fElement.first_child());
    return fValue.isEmpty() ||
           fElement.prepend_child(pugi::node_pcdata).set_value(qUtf8Printable(WithoutForbiddenChars(fValue)));
}

TXMLIO::TParentPath TXMLIO::FindParentPath(const QString& fPath)
{
    QStringList steps = StepsOf(fPath);
    if (steps.size() < 2)
        return {"root", {}};
    const QString lastStep = steps.takeLast();
    return {steps.join(XmlDelim()), lastStep};
}

QString TXMLIO::FileHeader(const QString& fEncoding)
{
    return R"(<?xml version="1.0" encoding=")" + fEncoding + R"("?>)";
}

bool TXMLIO::IsSpecialChar(QChar fCharacter)
{
    switch (fCharacter.unicode()) {
    case '"':
    case '&':
    case '/':
    case '<':
    case '>':
    case '%':
    case '\r':
        return true;
    default:
        return false;
    }
}

QString TXMLIO::EncodeSpecialChar(const QString& fText, bool fLineBreaks)
{
    const auto isSpecial = &TXMLIO::IsSpecialChar;
    if (std::ranges::none_of(fText, isSpecial))
        return fText;

    QString encoded;
    encoded.reserve(fText.size() + 16);
    for (QStringView rest = fText; !rest.isEmpty();) {
        // Every escape begins with one of the special characters.
        const auto plainEnd = std::ranges::find_if(rest, isSpecial);
        if (const qsizetype plain = plainEnd - rest.begin(); plain > 0) {
            encoded += rest.first(plain);
            rest = rest.sliced(plain);
            continue;
        }
        if (const TEscape* escape = EscapeAt(rest, &TEscape::Plain, fLineBreaks)) {
            encoded.append('%').append(escape->Code);
            rest = rest.mid(escape->Plain.size());
            continue;
        }
        const QChar character = rest.front();
        rest = rest.mid(1);
        encoded += character;
        if (character == '%' && ReadsAsEscape(rest))
            encoded += PercentCode;
    }
    return encoded;
}

QString TXMLIO::DecodeSpecialChar(const QString& fText, bool fLineBreaks)
{
    if (!fText.contains('%'))
        return fText;

    QString decoded;
    for (QStringView rest = fText; !rest.isEmpty();) {
        const QChar character = rest.front();
        rest = rest.mid(1);
        if (const TEscape* escape = character == '%' ? EscapeAt(rest, &TEscape::Code, fLineBreaks) : nullptr) {
            decoded += escape->Plain;
            rest = rest.mid(escape->Code.size());
            continue;
        }
        decoded += character;
        if (character == '%' && rest.startsWith(PercentCode) && ReadsAsEscape(rest))
            rest = rest.mid(PercentCode.size());
    }
    return decoded;
}

QString TXMLIO::WithoutForbiddenChars(const QString& fText)
{
    // Most texts have none, and are given back without a copy.
    const auto isPlain = [](QChar fCharacter) {
        const char16_t code = fCharacter.unicode();
        return (code >= ' ' && code < 0xD800) || code == '\t' || code == '\n' || code == '\r';
    };
    if (std::ranges::all_of(fText, isPlain))
        return fText;
    QString text;
    text.reserve(fText.size());
    for (qsizetype index = 0; index < fText.size(); ++index) {
        const QChar character = fText[index];
        const char16_t code = character.unicode();
        if (character.isHighSurrogate() && index + 1 < fText.size() && fText[index + 1].isLowSurrogate())
            text.append(character).append(fText[++index]);
        else if (code == '\t' || code == '\n' || code == '\r' ||
                 (code >= ' ' && code < 0xFFFE && !character.isSurrogate()))
            text += character;
    }
    return text;
}

QString TXMLIO::CoreAttibuteFormat(const QString& fName, const QString& fValue, bool fAddSpace)
{
    if (fValue.trimmed().isEmpty())
        return {};
    return fName + "=\"" + EncodeSpecialChar(WithoutForbiddenChars(fValue), true) + (fAddSpace ? "\" " : "\"");
}

bool TXMLIO::WriteIniXmlFile(const QString& fFilename, const QStringList& fLines)
{
    const QStringList lines = QStringList{FileHeaderUTF8(), OpenBlock("root")} << fLines << CloseBlock("root");
    return WriteWholeFile(fFilename, (lines.join('\n') + '\n').toUtf8());
}

bool TXMLIO::UpdateXML(const QString& fFilename, const QString& fBlock, const QString& fContent)
{
    const auto bytes = ReadWholeFile(fFilename);
    // The rows of a file that does not parse were not read either, and would be lost.
    if (!bytes || !TXMLIO().LoadFromStream(*bytes))
        return false;

    // On bytes, so that the rest of the file stays exactly as it is.
    const QString name = QRegularExpression::escape(QString::fromLatin1(fBlock.toUtf8()));
    const QString text = QString::fromLatin1(*bytes);
    for (const QString& pattern : {'<' + name + ">.*</" + name + '>', '<' + name + R"(\s*/>)"}) {
        const auto match = QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(text);
        if (match.hasMatch()) {
            const QByteArray block = (OpenBlock(fBlock) + CRLF + fContent + CloseBlock(fBlock)).toUtf8();
            return WriteWholeFile(fFilename,
                                  bytes->left(match.capturedStart()) + block + bytes->mid(match.capturedEnd()));
        }
    }
    return false;
}

QString ReadXMLSettingValue(const QString& fPath, const QString& fAppName)
{
    TXMLIO settings(fAppName);
    settings.LoadFile();
    return settings.CoreGetValue(fPath);
}

bool WriteXMLSettingValue(const QString& fPath, const QString& fValue, const QString& fAppName)
{
    TXMLIO settings(fAppName);
    return settings.LoadFile() && settings.CoreSetValue(fPath, fValue) && settings.SaveFile();
}

QString ReadSecretSetting(const QString& fPath, const QString& fAppName)
{
    const QString stored = ReadXMLSettingValue(fPath, fAppName);
    if (!stored.isEmpty() && !IsProtectedValue(stored)) {
        if (const auto protectedValue = ProtectValue(stored))
            WriteXMLSettingValue(fPath, *protectedValue, fAppName);
    }
    return UnprotectValue(stored);
}

} // namespace quorlin
