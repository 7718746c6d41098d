/*
 * Translates a formatter's settings into list indexes and flags for an editor, and back again.
 * TFormatChoices::Of looks each setting up in the lists of the header and falls back to a usual
 * index when it is not there; ApplyTo takes the chosen entries apart into settings. A round trip
 * therefore replaces a setting that the lists do not offer with the usual one.
 */
#include "reference/cleaning/UFormatChoices.h"

namespace quorlin {

namespace {

int IndexOr(const QStringList& fChoices, const QString& fValue, int fUsual)
{
    return fChoices.contains(fValue) ? static_cast<int>(fChoices.indexOf(fValue)) : fUsual;
}

TNumberChoice NumberChoice(int fSymbol, const QString& fLeading)
{
    // Only the length and the first character count: "000" gives a width of 3 with zeros, and an
    // empty text gives 0. LeadingOf rebuilds the text from these two, with "+" wherever the first
    // character was not a zero.
    return {fSymbol, static_cast<int>(fLeading.size()), fLeading.startsWith('0')};
}

QString LeadingOf(const TNumberChoice& fChoice)
{
    return QString(fChoice.HowMany, fChoice.FillsWithZeros ? '0' : '+');
}

int KeyStyleOf(const TRSettingsTonality& fKey)
{
    // All four fields must agree for a style to match; one different delimiter is enough to fall
    // back to style 0.
    const auto fields = [](const TRSettingsTonality& fOne) {
        return std::tie(fOne.HalfNotes, fOne.DelimHalfNote, fOne.MajMin, fOne.DelimMajMin);
    };
    const auto found = std::ranges::find(KeyStyles, fields(fKey), fields);
    return found == KeyStyles.end() ? 0 : static_cast<int>(found - KeyStyles.begin());
}

int NicknameOf(const TRSettingsNickname& fNickname)
{
    const auto& [opening, closing] = fNickname.Separator;
    // The opening character alone decides, so "(" gives 2 whatever closes it. An empty closing
    // text skips the search and leaves double quotes, index 1.
    for (int index = 0; index < NicknameBrackets.size() && !closing.isEmpty(); ++index) {
        if (opening == NicknameBrackets[index].front())
            return index;
    }
    return 1;
}

} // namespace

QString CompletePartOrder(const QString& fLetters)
{
    QString order;
    // The text's own letters come first and so keep their order; the full set behind them only
    // fills the gaps. Repeats and letters without a part index are dropped.
    for (const QChar letter : fLetters + CompositionPartLetters.toString()) {
        if (CompositionPartIndex(letter) && !order.contains(letter))
            order += letter;
    }
    return order;
}

TFormatChoices TFormatChoices::Of(const TCompositionFormater& fFormatter)
{
    const auto& [tonality, opus, instruments, nickname, catalog, ranking] = fFormatter.Settings;
    QString shown;
    for (int position = 0; position < TCompositionFormater::PartCount; ++position) {
        // The order may be shorter than PartCount here, and mid then adds nothing where an index
        // would be out of range.
        if (fFormatter.OrderShow[position])
            shown += fFormatter.Order.mid(position, 1);
    }
    // Builds the spelling used in OpusSymbols: format "A" with a dot and a blank gives "Op._",
    // index 5. "Opus" with a dot is not in the list and ends up as index 1, "Opus_".
    QString opusSymbol = opus.Format.isEmpty() || opus.Format == u"F" ? "Opus" : "Op";
    opusSymbol += (opus.ShowDot ? "." : "") + QString(opus.Delimiter).replace(' ', '_');

    // The catalogue index follows the order of CatalogSymbols: a blank adds 1 and a dot adds 2, so
    // both give 3, "INITIALS._".
    return {.Language = IndexOr(FormatLanguages, fFormatter.Language, 0),
            .Order = CompletePartOrder(fFormatter.Order),
            .Shown = shown,
            .KeyStyle = KeyStyleOf(tonality),
            .Nickname = NicknameOf(nickname),
            .ReplacesAmpersand = !instruments.Ampercent,
            .Catalog = NumberChoice(int{catalog.AddSpace} + 2 * int{catalog.ShowDot}, catalog.Leading),
            .Opus = NumberChoice(IndexOr(OpusSymbols, opusSymbol, 1), opus.Leading),
            .Rank =
                NumberChoice(IndexOr(RankSymbols, ranking.symbol + (ranking.AddSpace ? "_" : ""), 5), ranking.Leading),
            .ComposerDelimiter = fFormatter.ComposerDelimiter,
            .PerformerDelimiter = fFormatter.PerformerDelimiter,
            .FirstNameFirst = fFormatter.AlbumArtist == u"FL"};
}

void TFormatChoices::ApplyTo(TCompositionFormater& fFormatter) const
{
    // The indexes are used unchecked, here and below, so each must lie within its list.
    fFormatter.Language = FormatLanguages[Language];
    fFormatter.Order = CompletePartOrder(Order);
    // Relies on the order having been completed just above, since each position is read by index.
    for (int position = 0; position < TCompositionFormater::PartCount; ++position)
        fFormatter.OrderShow[position] = Shown.contains(fFormatter.Order[position]);

    const QString& opus = OpusSymbols[Opus.Symbol];
    const QString& catalog = CatalogSymbols[Catalog.Symbol];
    const QString& rank = RankSymbols[Rank.Symbol];
    // The symbol's characters carry the settings: "No._" gives the symbol "No." with a blank, and
    // "Op" gives format "A" without dot or delimiter.
    fFormatter.Settings = {
        .Tonality = KeyStyles[KeyStyle],
        .Opus = {opus.contains('.'), opus.contains("Opus") ? "F" : "A", opus.contains('_') ? " " : "", LeadingOf(Opus)},
        .Instruments = {!ReplacesAmpersand},
        .NickName = {{NicknameBrackets[Nickname].left(1), NicknameBrackets[Nickname].right(1)}},
        .Catalog = {catalog.contains('.'), catalog.contains('_'), LeadingOf(Catalog)},
        .Ranking = {QString(rank).remove('_'), rank.contains('_'), LeadingOf(Rank)}};
    fFormatter.ComposerDelimiter = ComposerDelimiter;
    fFormatter.PerformerDelimiter = PerformerDelimiter;
    fFormatter.AlbumArtist = FirstNameFirst ? "FL" : "L,F";
}

} // namespace quorlin
