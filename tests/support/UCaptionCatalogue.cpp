/*
 * Tells whether a text shown in one language is really a caption of the other, judged by the
 * translation sources. These are read once, at the first question, into a set of captions for each
 * language; captions that occur in both are taken out, as they prove nothing. Catalogue entries
 * and shown texts pass through the same normalisation, so that they can be compared directly.
 * Captions with placeholders become patterns, since the window shows them filled in.
 */
#include "support/UCaptionCatalogue.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace quorlin::test {

namespace {

// Reduces a caption to its words, so that "&Artist :" and "Artist" are equal. The ending goes
// before the brackets, which are recognised only if nothing follows them: "(Title)..." becomes
// "(Title)" and then "Title".
QString Normalised(QString fText)
{
    if (Qt::mightBeRichText(fText))
        fText = QTextDocumentFragment::fromHtml(fText).toPlainText();
    static const QRegularExpression accelerator("&(?!&)");
    fText.remove(accelerator).replace("&&", "&");
    fText = fText.simplified();
    static const QRegularExpression ending(R"((\s*(:|\.\.\.|…))+$)");
    fText.remove(ending);
    // A caption in brackets, as a panel shows the titles that lack a value.
    static const QRegularExpression brackets(R"(^\(\s*(.*?)\s*\)$)");
    return fText.replace(brackets, "\\1");
}

/// The captions of one language.
struct TCaptions
{
    QSet<QString> Whole;
    /// With the placeholders as wildcards, and a literal part that any match must contain, to rule most texts out fast.
    std::vector<std::pair<QString, QRegularExpression>> Patterns;

    void Add(const QString& fCaption)
    {
        static const QRegularExpression placeholder(R"(%(?:L?\d|n))");
        const QString text = Normalised(fCaption);
        if (text.isEmpty())
            return;
        if (!text.contains(placeholder)) {
            Whole.insert(text);
            return;
        }
        // For example, "%1 of %2 tracks" gives "", " of " and " tracks". The longest piece, "
        // tracks", has six letters, so the pattern is kept, with (.+) in place of each number; "%1
        // of %2" has only two letters and is dropped.
        QStringList pieces = text.split(placeholder);
        QString longest;
        for (QString& piece : pieces) {
            // Taken before the escaping, because Contains looks for it as plain text.
            if (piece.size() > longest.size())
                longest = piece;
            piece = QRegularExpression::escape(piece);
        }
        // A pattern of little but placeholders, such as "%1 (%2)", would match any data.
        if (longest.count(QRegularExpression(R"(\p{L})")) >= 4)
            Patterns.emplace_back(longest, QRegularExpression('^' + pieces.join("(.+)") + '$'));
    }

    // Expects a text that is already normalised, like the captions it is compared with.
    bool Contains(const QString& fText) const
    {
        if (Whole.contains(fText))
            return true;
        return std::ranges::any_of(Patterns, [&](const auto& fPattern) {
            return fText.contains(fPattern.first) && fPattern.second.match(fText).hasMatch();
        });
    }
};

struct TCatalogue
{
    TCaptions English, French;
};

const TCatalogue& Catalogue()
{
    static const TCatalogue catalogue = [] {
        TCatalogue read;
        QSet<QString> same;
        const QDir folder(QUORLIN_TRANSLATION_SOURCES);
        const QStringList files = folder.entryList({"*.ts"}, QDir::Files);
        EXPECT_FALSE(files.isEmpty()) << "no catalogue in " << QUORLIN_TRANSLATION_SOURCES;
        for (const QString& name : files) {
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            QXmlStreamReader xml(&file);
            QString source;
            QStringList translations;
            bool plural = false, finished = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"message") {
                    // Clears what the previous message left, so that a message without a finished
                    // translation adds nothing to either language.
                    source.clear();
                    translations.clear();
                    plural = xml.attributes().value("numerus") == u"yes";
                } else if (xml.isStartElement() && xml.name() == u"source") {
                    source = xml.readElementText();
                } else if (xml.isStartElement() && xml.name() == u"translation") {
                    finished = xml.attributes().value("type") != u"unfinished";
                    // A plural has its forms inside.
                    if (!plural && finished)
                        translations.append(xml.readElementText());
                } else if (xml.isStartElement() && xml.name() == u"numerusform" && finished) {
                    // The forms are reached because the text of a plural translation was not read
                    // above; each form is then compared and added as a caption of its own.
                    translations.append(xml.readElementText());
                } else if (xml.isEndElement() && xml.name() == u"message") {
                    for (const QString& translation : translations) {
                        // Compared after normalisation, so translations that differ only in their
                        // access key, such as "&Date" and "D&ate", count as the same.
                        if (Normalised(translation) != Normalised(source)) {
                            read.English.Add(source);
                            read.French.Add(translation);
                        } else {
                            same.insert(Normalised(source));
                        }
                    }
                }
            }
            EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
        }
        // A caption that both languages use, such as "Date", is no sign of either, even where another context
        // translates it otherwise.
        QSet<QString> both = read.English.Whole;
        both.intersect(read.French.Whole);
        // Done after all files are read, as a caption may be English in one and French in another.
        // Only whole captions are removed; patterns stay.
        for (const QString& caption : both + same) {
            read.English.Whole.remove(caption);
            read.French.Whole.remove(caption);
        }
        return read;
    }();
    return catalogue;
}

} // namespace

// Returns the normalised caption that was found, or an empty string if there is none.
QString CaptionOfOtherLanguage(const QString& fText, TLanguage fActive)
{
    const TCaptions& other = fActive == TLanguage::French ? Catalogue().English : Catalogue().French;
    // Tries the text as a whole first, for captions that span several lines, and then line by
    // line, for a caption that stands among other data. A blank text has nothing to try.
    for (const QString& line : Normalised(fText).isEmpty() ? QStringList() : QStringList{fText} + fText.split('\n')) {
        if (const QString text = Normalised(line); !text.isEmpty() && other.Contains(text))
            return text;
    }
    return {};
}

} // namespace quorlin::test
