/*
 * Builds the texts that describe a track: HTML for the transport and the information panel, plain
 * text for the mini player. Description and Information put their HTML together from the same
 * helpers, which escape the tag values themselves, so a caller must not escape their results
 * again. Composition is the exception: it returns raw text that its callers pass through Html.
 * Marquee stays outside this path and escapes nothing.
 */
#include "player/queue/UTrackTextsClass.h"

#include "foundation/UMySysutils.h"
#include "foundation/UMyText.h"

#include <QLocale>

namespace quorlin {

namespace {

QString Html(const QString& fText)
{
    // Line breaks and runs of blanks shrink to one blank before the escaping, so a tag of several
    // lines stays on one line.
    return fText.simplified().toHtmlEscaped();
}

/// Escaped after splitting, for the escapes hold "&" and ";" themselves.
QString PerformersHtml(const TTrack& fTrack, const QString& fSeparator)
{
    // Performers may be parted by line breaks or by " & ". Both become line breaks first, so "A &
    // B" yields two names that the caller's separator can join.
    QStringList names = SplitToStrings(ToEditorLineBreaks(fTrack.Interpreters).replace(" & ", "\n"), "\n", true, false);
    for (QString& name : names)
        name = Html(name);
    return names.join(fSeparator);
}

} // namespace

QString TTrackTexts::Composition(const TTrack& fTrack, bool fWithoutComposer, bool fWithoutPerformers) const
{
    // With the composer "Beethoven, Ludwig van" and both cuts asked for, "Beethoven, Symphony No.
    // 5; Berliner Philharmoniker" comes down to Symphony No. 5. An empty delimiter switches its
    // cut off.
    QString text = fTrack.Composition;
    if (fWithoutComposer && !ComposerDelimiter.isEmpty()) {
        // In "Symphony No. 5, Op. 67" the comma sets off no composer.
        const auto [before, after] = SplitAtFirst(text, ComposerDelimiter, true);
        // Compares just the last word of the name before the comma, without accents or case, so
        // that "Dvorak, Cello Concerto" matches the composer "Dvořák, Antonín". An empty name must
        // be ruled out, since every text contains the empty string.
        const QString name = RemoveDiacritics(NameBeforeComma(fTrack.Composer)).section(' ', -1);
        if (!after.isEmpty() && !name.isEmpty() && RemoveDiacritics(before).contains(name, Qt::CaseInsensitive))
            text = after;
    }
    return fWithoutPerformers && !PerformerDelimiter.isEmpty() ? SplitAtFirst(text, PerformerDelimiter, true).Left
                                                               : text;
}

QString TTrackTexts::NumberedTitle(const TTrack& fTrack)
{
    // A track without a title goes by its file name. A track number of 0 or less counts as unknown
    // and is left out.
    const QString title = Html(fTrack.Title.isEmpty() ? ExtractFileName(fTrack.FilePath) : fTrack.Title);
    return fTrack.TrackNumber > 0 ? "<I>(" + tr("Tr.") + QString::number(fTrack.TrackNumber) + ")  </I>" + title
                                  : title;
}

QString TTrackTexts::Description(const TTrack& fTrack, TEnumflavor fFlavor) const
{
    const bool classical = fFlavor == ecdclassical;
    // The separator closes and reopens the bold type, so that the ampersand between two names
    // stands outside it. It relies on the pair of tags that the return statement puts around the
    // whole list.
    const QString performers = PerformersHtml(fTrack, " </B>&amp;<B> ");
    return "<B>" + Html(classical ? fTrack.Composer : fTrack.Artist) + " </B>" +
           Html(classical ? Composition(fTrack, true, true) : fTrack.Album) + "<br>" + NumberedTitle(fTrack) +
           (performers.isEmpty() ? QString() : "<br><B>" + performers + "</B>");
}

QString TTrackTexts::LineCaption(TInfoLine fLine)
{
    // Indexed by TInfoLine, so the order must be that of the enum. The array is filled on each
    // call, which lets the captions follow a change of language.
    const QString captions[] = {tr("Sample rate"), tr("Artist"),   tr("Album"),     tr("Title"),
                                tr("Composition"), tr("Composer"), tr("Performers")};
    return captions[fLine];
}

QString TTrackTexts::LineValue(const TTrack& fTrack, TInfoLine fLine, TInfoLines fLines) const
{
    switch (fLine) {
    case eilSamplerate:
        return fTrack.Samplerate > 0 ? QString::number(fTrack.Samplerate) + " Hz" : QString();
    case eilArtist:
        return Html(fTrack.Artist);
    case eilAlbum:
        return Html(fTrack.Album);
    case eilTitle:
        return NumberedTitle(fTrack);
    case eilComposition:
        // The composer and the performers are cut out of the composition just when they have lines
        // of their own; otherwise they would be missing from the panel.
        return Html(Composition(fTrack, fLines[eilComposer], fLines[eilInterpreters]));
    case eilComposer:
        return Html(fTrack.Composer);
    case eilInterpreters:
        return PerformersHtml(fTrack, "<BR>");
    }
    // Reached only for a value outside the enum.
    return {};
}

QString TTrackTexts::Information(const TTrack& fTrack, TInfoLines fLines) const
{
    QString html;
    for (int index = 0; index < InfoLineCount; ++index) {
        const auto line = static_cast<TInfoLine>(index);
        // A chosen line without a value is left out together with its caption.
        if (const QString value = LineValue(fTrack, line, fLines); fLines[line] && !value.isEmpty())
            html += "<p><span class=\"caption\">" + LineCaption(line) + "</span><BR><B>" + value + "</B></p>";
    }
    return html;
}

QString TTrackTexts::Marquee(const TTrack& fTrack, TEnumflavor fFlavor)
{
    // Plain text, so nothing is escaped. An empty part keeps its separator: artist "A" and title
    // "T" without an album give "A>>T".
    const QStringList parts = fFlavor == ecdclassical ? QStringList{fTrack.Composer, fTrack.Composition, fTrack.Title}
                                                      : QStringList{fTrack.Artist, fTrack.Album, fTrack.Title};
    return parts.join('>').simplified();
}

} // namespace quorlin
