#include "foundation/UMyText.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace quorlin {

namespace {

constexpr QStringView TitleCaseDelimiters = u" '(),./:\\";
constexpr qsizetype TreeCodeLevelLength = 3;

/// Where Windows-1252 differs from Latin-1: the bytes from 0x80. Its five gaps keep their Latin-1 meaning.
constexpr QStringView Windows1252Block = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr char16_t Windows1252BlockStart = 0x80;
static_assert(Windows1252Block.size() == 32);

bool IsInWindows1252Block(char16_t fCode)
{
    return fCode >= Windows1252BlockStart && fCode < Windows1252BlockStart + Windows1252Block.size();
}

QHash<QChar, QChar> BaseLetters()
{
    // Each entry is a base letter followed by the letters that become it.
    constexpr QStringView groups[] = {
        u"AÀÁÂÃÄÅÆ", u"CÇČ",        u"EÈÉÊË", u"IÌÍÎÏİ", u"NÑ",          u"OÒÓÔÕÖØŒ", u"UÙÚÛÜ",   u"YÝ",     u"DĐ",
        u"LŁ",       u"RŘ",         u"SŚŞŠ",  u"ZŻŽ",    u"aàáâãäåæăąậ", u"cçćč",     u"eèéêëėě", u"iìíîïı", u"dð",
        u"nñńň",     u"oòóôõöøőœộ", u"sßšș",  u"tț",     u"uùúûüūůű",    u"yýÿŷ",     u"lł",      u"rř",     u"zżž"};
    QHash<QChar, QChar> letters;
    for (const QStringView group : groups) {
        for (const QChar accented : group.mid(1))
            letters.insert(accented, group.front());
    }
    return letters;
}

QString WithCapitalAt(const QString& fText, qsizetype fIndex)
{
    QString text = fText.toLower();
    if (fIndex < text.size())
        text[fIndex] = text[fIndex].toUpper();
    return text;
}

/// Compiling a pattern costs far more than matching a title with it.
QRegularExpression CompiledPattern(const QString& fExpression, bool fGreedy)
{
    constexpr qsizetype maxCached = 1000;
    thread_local QHash<std::pair<QString, bool>, QRegularExpression> cache;
    if (const auto known = cache.constFind({fExpression, fGreedy}); known != cache.cend())
        return *known;
    if (cache.size() >= maxCached)
        cache.clear();

    QRegularExpression::PatternOptions options = QRegularExpression::DotMatchesEverythingOption;
    options.setFlag(QRegularExpression::InvertedGreedinessOption, !fGreedy);
    return *cache.insert({fExpression, fGreedy}, QRegularExpression(fExpression, options));
}

template <typename TReplacer>
QString ReplaceMatches(const QRegularExpression& fPattern, const QString& fText, TReplacer fReplacer)
{
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : fPattern.globalMatch(fText)) {
        result += QStringView(fText).sliced(copied, match.capturedStart() - copied);
        result += fReplacer(match);
        copied = match.capturedEnd();
    }
    return result += QStringView(fText).sliced(copied);
}

QString ExpandGroups(const QString& fReplacement, const QRegularExpressionMatch& fMatch)
{
    static const QRegularExpression reference(R"([$\\](\d)|\$&)");
    return ReplaceMatches(reference, fReplacement, [&](const QRegularExpressionMatch& fReference) {
        return fMatch.captured(fReference.capturedView(1).toInt());
    });
}

} // namespace

QString ToStoredLineBreaks(const QString& fText)
{
    return ToEditorLineBreaks(fText).replace('\n', CRLF);
}

QString ToEditorLineBreaks(const QString& fText)
{
    return QString(fText).replace(CRLF, "\n").replace('\r', '\n');
}

QStringList SplitToStrings(const QString& fText, const QString& fSeparator, bool fTrim, bool fKeepEmpty)
{
    if (fText.isEmpty())
        return {};
    QStringList parts = fSeparator.isEmpty() ? QStringList{fText} : fText.split(fSeparator);
    if (fTrim) {
        for (QString& part : parts)
            part = part.trimmed();
    }
    if (!fKeepEmpty)
        parts.removeAll(QString());
    return parts;
}

QStringList SplitToList(const QString& fText, const QString& fSeparator)
{
    return SplitToStrings(fText, fSeparator, false, false);
}

QString NormalizeDelimitedList(const QString& fText, const QString& fSeparator)
{
    return SplitToStrings(fText, fSeparator, true, false).join(fSeparator);
}

QString JoinStrings(const QStringList& fList, const QString& fSeparator)
{
    return fList.join(fSeparator);
}

TTextHalves SplitAtFirst(const QString& fText, const QString& fSeparator, bool fTrim)
{
    const qsizetype position = fSeparator.isEmpty() ? -1 : fText.indexOf(fSeparator);
    TTextHalves halves{fText, {}};
    if (position >= 0)
        halves = {fText.left(position), fText.mid(position + fSeparator.size())};
    return fTrim ? TTextHalves{halves.Left.trimmed(), halves.Right.trimmed()} : halves;
}

QString TakeNextToken(const QString& fText, qsizetype& fPosition, QStringView fDelimiters)
{
    while (fPosition < fText.size() && fDelimiters.contains(fText[fPosition]))
        ++fPosition;
    const qsizetype start = fPosition;
    while (fPosition < fText.size() && !fDelimiters.contains(fText[fPosition]))
        ++fPosition;
    const qsizetype length = fPosition++ - start;
    return fText.mid(start, length);
}

qsizetype CountDelimiters(const QString& fText, QStringView fDelimiters)
{
    return std::ranges::count_if(fText, [&](QChar fCharacter) { return fDelimiters.contains(fCharacter); });
}

qsizetype CountOccurrences(const QString& fPart, const QString& fText)
{
    return SplitAfterDelimiter(fPart, fText).size() - 1;
}

QStringList SplitAtCharSet(const QString& fText, QStringView fDelimiters)
{
    QStringList items;
    bool inWord = false;
    for (const QChar character : fText) {
        const bool isDelimiter = fDelimiters.contains(character);
        if (inWord && !isDelimiter)
            items.last() += character;
        else
            items.append(character);
        inWord = !isDelimiter;
    }
    return items;
}

QStringList SplitAfterDelimiter(const QString& fDelimiter, const QString& fText)
{
    QStringList parts = fDelimiter.isEmpty() ? QStringList{fText} : fText.split(fDelimiter);
    for (qsizetype index = 0; index + 1 < parts.size(); ++index)
        parts[index] += fDelimiter;
    return parts;
}

QString LastPieces(const QString& fDelimiter, const QString& fText, qsizetype fCount)
{
    const QStringList parts = SplitAfterDelimiter(fDelimiter, fText);
    return fCount < parts.size() ? parts.mid(parts.size() - fCount).join(QString()) : QString();
}

QString TextAfterLast(const QString& fText, QChar fCharacter)
{
    const qsizetype position = fText.lastIndexOf(fCharacter);
    return position < 0 ? fText : fText.mid(position + 1).trimmed();
}

QString NameBeforeComma(const QString& fText)
{
    const QString name = SplitAtFirst(fText, "(", true).Left;
    const QString lastName = SplitAtFirst(name, ",", true).Left;
    return lastName.isEmpty() ? name : lastName;
}

QString TrimWithSuffix(const QString& fText, const QString& fSuffix)
{
    const QString text = fText.trimmed();
    return text.isEmpty() ? text : text + fSuffix;
}

QString ParentTreeCode(const QString& fCode, const QString& fRoot)
{
    if (fCode.isEmpty())
        return {};
    return fCode.size() <= TreeCodeLevelLength ? fRoot : fCode.chopped(TreeCodeLevelLength);
}

std::optional<TNumberPrefix> SplitNumberPrefix(const QString& fText)
{
    static const QRegularExpression prefix(R"(\A\((\d\d(?:\.\d\d)*)\))");
    const QRegularExpressionMatch match = prefix.match(fText);
    if (!match.hasMatch())
        return std::nullopt;
    return TNumberPrefix{match.captured(1), fText.mid(match.capturedEnd()).trimmed()};
}

QString CapitalizeFirst(const QString& fText)
{
    const QString text = fText.trimmed();
    const bool opensWithSign = !text.isEmpty() && QStringView(u"\"'(").contains(text.front());
    return WithCapitalAt(text, opensWithSign ? 1 : 0);
}

QString CapitalizeWords(const QString& fText, const QStringList& fExceptions)
{
    QStringList words = SplitToList(fText.trimmed(), " ");
    for (qsizetype index = 0; index < words.size(); ++index) {
        if (index == 0 || !fExceptions.contains(words[index], Qt::CaseInsensitive))
            words[index] = CapitalizeFirst(words[index]);
    }
    return words.join(' ');
}

QString TitleCaseWithLists(const QString& fText, const QStringList& fLowerCaseWords, const QStringList& fUpperCaseWords)
{
    QString result;
    for (const QString& item : SplitAtCharSet(fText.trimmed(), TitleCaseDelimiters)) {
        if (fLowerCaseWords.contains(item, Qt::CaseInsensitive))
            result += item.toLower();
        else if (fUpperCaseWords.contains(item, Qt::CaseInsensitive))
            result += item.toUpper();
        else
            result += item.front().toUpper() + item.mid(1).toLower();
    }
    return result;
}

QString RemoveDiacritics(const QString& fText)
{
    static const QHash<QChar, QChar> baseLetters = BaseLetters();
    QString result = fText;
    for (QChar& character : result) {
        if (character.unicode() > 0x7F)
            character = baseLetters.value(character, character);
    }
    return result;
}

QString RegexFirstMatch(const QString& fText, const QString& fExpression, bool fGreedy)
{
    return CompiledPattern(fExpression, fGreedy).match(fText).captured();
}

QString RegexReplace(const QString& fExpression, const QString& fText, const QString& fReplacement,
                     bool fUseSubstitution)
{
    return ReplaceMatches(CompiledPattern(fExpression, true), fText, [&](const QRegularExpressionMatch& fMatch) {
        return fUseSubstitution ? ExpandGroups(fReplacement, fMatch) : fReplacement;
    });
}

QString RegexEscape(const QString& fText)
{
    constexpr QStringView special = u"$()*+.?[\\]^{|}";
    QString pattern;
    for (const QChar character : fText) {
        if (character == ' ' || special.contains(character))
            pattern += '\\';
        pattern += character == ' ' ? QChar('s') : character;
    }
    return pattern;
}

QString FormatText(const QString& fFormat, const QStringList& fValues)
{
    static const QRegularExpression placeholder("%[sd]");
    qsizetype next = 0;
    return ReplaceMatches(placeholder, fFormat, [&](const QRegularExpressionMatch&) { return fValues.value(next++); });
}

QString DecodeWindows1252(QByteArrayView fBytes)
{
    QString text = QString::fromLatin1(fBytes);
    for (QChar& character : text) {
        if (IsInWindows1252Block(character.unicode()))
            character = Windows1252Block[character.unicode() - Windows1252BlockStart];
    }
    return text;
}

std::optional<QByteArray> EncodeWindows1252(QStringView fText)
{
    QByteArray bytes;
    bytes.reserve(fText.size());
    for (const QChar character : fText) {
        if (character.unicode() <= 0xFF && !IsInWindows1252Block(character.unicode()))
            bytes += character.toLatin1();
        else if (const qsizetype index = Windows1252Block.indexOf(character); index >= 0)
            bytes += static_cast<char>(Windows1252BlockStart + index);
        else
            return std::nullopt;
    }
    return bytes;
}

QString DecodeText(QByteArrayView fBytes)
{
    const auto marked = QStringConverter::encodingForData(fBytes);
    if (!marked && !fBytes.isValidUtf8())
        return DecodeWindows1252(fBytes);
    return QStringDecoder(marked.value_or(QStringConverter::Utf8)).decode(fBytes);
}

QString RemoveBlankLines(const QString& fText)
{
    QStringList lines = ToEditorLineBreaks(fText).split('\n');
    lines.removeIf([](const QString& fLine) { return fLine.trimmed().isEmpty(); });
    return lines.join(CRLF);
}

QString CapitalizeWordsPlayer(const QString& fText, const QStringList& fExceptions)
{
    return CapitalizeWords(fText.toLower(), fExceptions);
}

} // namespace quorlin
