/*
 * Gathers the distinct composer, album artist and composition texts of the tracks, sends each
 * through CB_Request and turns the XML answer into new field values and a status per track.
 * Process runs Collect and Query in two passes, and Query passes the parsed elements to the
 * handler of that kind of search. A clear answer is applied to the tracks that hold the text, an
 * unclear one goes through Ask to CB_Pick. The steps share AudioList, addressed by track index,
 * and oStopProcess, which ends the loops once the user stops or the reference data fails.
 */
#include "reference/cleaning/UTagCleaner2Class.h"

#include "foundation/UMessageService.h"
#include "foundation/UMyNumbers.h"
#include "foundation/UMyText.h"
#include "foundation/UMyXMLClass.h"
#include "platform/desktop/ULongOperationClass.h"
#include "platform/desktop/UReplacingFileClass.h"
#include "reference/URequestManagerClass.h"
#include "reference/cleaning/UCleanValues.h"
#include "tagio/UTagMaps.h"

namespace quorlin {

namespace {

// Positions in an element's attribute list. What the second one holds depends on the search: a
// composer's period, a performer's roles, or the "Y" of an open composition answer.
enum TAttribute { NameAttribute = 1, DetailAttribute = 2, ComposerAskAttribute = 3 };

/// The lookup would match the first of them alone, and its answer would wipe the others.
bool MayHoldSeveralComposers(const QString& fText)
{
    // Text behind the first closing parenthesis counts as a second composer: "Bach (1685-1750)"
    // has none, "Bach (1685-1750) Gounod" does.
    const QStringList separators = LineSeparators() + QStringList{"\n", "\r"};
    return !SplitAtFirst(fText, ")", true).Right.isEmpty() ||
           std::ranges::any_of(separators, [&](const QString& fSeparator) { return fText.contains(fSeparator); });
}

/// The lookup reads a line up to its first role, so a name behind that would be wiped too.
bool MayHoldSeveralPerformers(const QString& fLine)
{
    // "A [piano] [organ]" does not match, "A [piano] B" does. The \s inside the last class
    // matters: without it, the space before a second bracket would itself count as text.
    static const QRegularExpression textBehindRole(R"(\]\s*[^\s\[])");
    return fLine.contains(textBehindRole);
}

QString WithLineReplaced(const QString& fField, const QString& fOld, const QString& fNew)
{
    QStringList lines = FieldLines(fField);
    const qsizetype index = lines.indexOf(fOld);
    // The field goes back untouched here, with its own line breaks, so that Apply sees no
    // difference. Only a real replacement joins the lines anew with CRLF.
    if (index < 0 || fOld == fNew)
        return fField;
    lines[index] = fNew;
    return lines.join(CRLF);
}

/// "Classical" and "(04) Classical" are one period: the code only orders the list. Rewriting the one as the other
/// would give the library, which shows periods without their codes, two rows that read alike.
bool IsSamePeriod(const QString& fTrack, const QString& fReference)
{
    static const QRegularExpression code(R"(\A\s*\((\d\d?)\)\s*)");
    const QRegularExpressionMatch trackCode = code.match(fTrack);
    const QRegularExpressionMatch referenceCode = code.match(fReference);
    // Codes are compared as numbers, and only when both texts have one: "(4) Romantic" and "(04)
    // romantic" agree, "(04) Romantic" and "(05) Romantic" do not.
    if (trackCode.hasMatch() && referenceCode.hasMatch() &&
        trackCode.captured(1).toInt() != referenceCode.captured(1).toInt())
        return false;
    // Without a match capturedLength is 0, so the whole text is taken as the name.
    const QString name = fTrack.mid(trackCode.capturedLength()).trimmed();
    // An empty name equals nothing, so a track without a period, or with a bare code, receives the
    // reference's period.
    return !name.isEmpty() &&
           name.compare(fReference.mid(referenceCode.capturedLength()).trimmed(), Qt::CaseInsensitive) == 0;
}

// An answer may carry one of these texts where a name would stand. Query has to test for them
// before a handler could write one into a track.
bool IsMarker(const QString& fName)
{
    return fName == NotFoundMarker || fName == ComposerNotFoundMarker || fName == ComposerNoCatalogMarker;
}

} // namespace

// CompositionAnswer formats with oAcf and PerformerAnswer takes the name order from it, so the
// settings have to be read before Process.
void TTagCleaner2::ReadFormaterXMLSettings(const QString& fAppName)
{
    oAcf.ReadXMLSettings(TXMLIO::XMLSettingsFileName(fAppName));
}

void TTagCleaner2::Log(const QString& fLine)
{
    // Callers build their line even when logging is off, so those with costly text, such as a
    // whole track's display, test DebugLogFile first.
    if (!DebugLogFile.isEmpty())
        oLog += fLine + '\n';
}

bool TTagCleaner2::Process()
{
    const TLongOperation operation;
    oStopProcess = false;
    oLog.clear();
    Log("Performers format: " + PerformersFormat() + '\n');
    // Filled for all tracks before the first Collect, because TextsToSearch shortens the
    // composition in the record itself. Apply finds the old text here by track index, so the list
    // must stay parallel to AudioList.
    oStoredCompositions.clear();
    for (qsizetype track = 0; track < AudioList.size(); ++track) {
        oStoredCompositions.append(AudioList[track][etComposition]);
        if (!DebugLogFile.isEmpty())
            Log(QString("[%1] Grid: %2\n").arg(track).arg(KeyOf(track)) + AudioList[track].Display());
    }

    // Compositions come last, so that their requests carry the cleaned composers.
    const QList<TeCleanSearches> passes[] = {{ecsAlbumArtist, ecsComposer}, {ecsComposition}};
    try {
        for (const auto& searches : passes) {
            // Collect runs inside the loop, since the second pass must read the composers that the
            // first one changed. Without CB_Request nothing is collected, no field is touched and
            // Process returns true.
            const QList<TValue> values = oStopProcess || !CB_Request ? QList<TValue>() : Collect(searches);
            LogValues(values);
            for (int index = 0; index < values.size() && !oStopProcess; ++index) {
                Query(values[index], index + 1);
                PumpEvents();
            }
        }
    } catch (const TReferenceError& error) {
        // The exception has already left both loops; the flag is set so that the return value
        // becomes false.
        oStopProcess = true;
        ShowErrorBox(tr("The cleaning has stopped, because the reference data cannot be read.") + '\n' + error.what());
    }
    // A log that cannot be written gives a warning and leaves the result of the run as it is.
    if (!DebugLogFile.isEmpty() && !WriteWholeFile(DebugLogFile, oLog.toUtf8()))
        qWarning("Cannot write %s", qPrintable(DebugLogFile));
    return !oStopProcess;
}

QList<TTagCleaner2::TValue> TTagCleaner2::Collect(const QList<TeCleanSearches>& fSearches)
{
    QList<TValue> values;
    // The search is part of the key, so a name that is both composer and album artist makes two
    // requests.
    QHash<std::pair<int, QString>, qsizetype> indexes;
    for (qsizetype track = 0; track < AudioList.size(); ++track) {
        for (const TeCleanSearches search : fSearches) {
            for (const QString& text : TextsToSearch(search, track)) {
                // An unknown text gets the position it is about to take: with two values stored it
                // yields 2, equals size() and is appended there.
                const qsizetype index = indexes.value({search, text}, values.size());
                if (index == values.size()) {
                    indexes.insert({search, text}, index);
                    values.append(TValue{search, text});
                }
                // Tracks are visited in ascending order, so a look at the last index is enough to
                // keep a track with the same artist on two lines from being listed twice.
                if (!values[index].Tracks.endsWith(track))
                    values[index].Tracks.append(track);
            }
        }
    }
    return values;
}

void TTagCleaner2::LogValues(const QList<TValue>& fValues)
{
    if (DebugLogFile.isEmpty())
        return;
    for (int index = 0; index < fValues.size(); ++index) {
        const TValue& value = fValues[index];
        // arg replaces just the numbered places, so the first percent sign of "%%2" stays and the
        // line shows the same percent-and-letter code as the request.
        Log(QString("%1: %%2 > %3").arg(index + 1).arg(CleanSearchLetter(value.Search)).arg(value.Text));
        for (const qsizetype track : value.Tracks)
            Log(QString::number(KeyOf(track)));
    }
    Log({});
}

QStringList TTagCleaner2::TextsToSearch(TeCleanSearches fSearch, qsizetype fTrack)
{
    TAudioDataWrite& track = AudioList[fTrack];
    // A failed track or an unwanted tag yields no text, so it joins no request and its status for
    // that search stays unset.
    if (!TagsToClean.Contains(CleanSearchTags[fSearch]) || track.Failed)
        return {};
    // Album artists are looked up line by line, whereas a composer field is sent as one text.
    if (fSearch == ecsAlbumArtist)
        return FieldLines(track[etAlbumArtists]);
    if (fSearch == ecsComposer)
        return track[etComposer].trimmed().isEmpty() ? QStringList() : QStringList(track[etComposer]);

    static const QRegularExpression years(R"(\(\d{4}(-\d{1,4})?\))");
    // A reference, not a copy: the years vanish from the record too, until Apply puts the stored
    // text back.
    QString& composition = track[etComposition];
    composition = composition.remove(years).trimmed();
    // "Symphony No. 5 (1804-1808)" by Beethoven is sent as "Symphony No. 5@Beethoven". The title
    // steps in for an empty composition, and a lone "@" means that there is nothing to ask.
    const QString text = (composition.isEmpty() ? track[etTitle] : composition) + '@' + track[etComposer];
    return text.trimmed() == u"@" ? QStringList() : QStringList(text);
}

void TTagCleaner2::Query(const TValue& fValue, int fNumber)
{
    // Indexed by the search, as is the list of kinds below, so both must keep the order of
    // TeCleanSearches.
    constexpr const char* paths[] = {"composers//composer", "performers//performer", "compositions//composition"};
    const QString request =
        TRequestManager::PackedRequest(Language, QString('%') + CleanSearchLetter(fValue.Search), fNumber, fValue.Text);
    const QByteArray data = CB_Request(request);
    Log(request + "\nServer Answer:\r" + data);

    TXMLIO answer;
    answer.LoadFromStream(data);
    const TElements elements = answer.CoreGetValuesAttributes(paths[fValue.Search]);
    // The handlers call first() on the elements and rely on this return. An empty answer changes
    // no field and sets no status.
    if (elements.isEmpty())
        return;
    constexpr const char* kinds[] = {"Composers", "Album Artists", "Compositions"};
    Log(QString("Decoded xml: ") + kinds[fValue.Search]);
    for (const QStringList& element : elements)
        Log(element.join(" | "));
    if (const QString name = elements.first().value(NameAttribute); IsMarker(name)) {
        NoteFailure(fValue, CleanStatusFromAnswerName(name),
                    name == ComposerNoCatalogMarker ? ecstComposerNoCatalog : ecstNotFound);
    } else if (fValue.Search == ecsComposer) {
        ComposerAnswer(fValue, elements);
    } else if (fValue.Search == ecsAlbumArtist) {
        PerformerAnswer(fValue, elements);
    } else {
        CompositionAnswer(fValue, elements);
    }
}

void TTagCleaner2::ComposerAnswer(const TValue& fValue, const TElements& fElements)
{
    QList<TCleanCandidate> candidates;
    for (const QStringList& element : fElements)
        candidates.append(TCleanCandidate{{element.value(NameAttribute), element.value(DetailAttribute)}});

    // A missing attribute reads as empty and so counts as not open.
    const bool isOpen = fElements.first().value(ComposerAskAttribute) == u"Y";
    // A text that already equals the answer passes even if it looks like several composers, since
    // applying it cannot wipe a name.
    if (candidates.size() == 1 && !isOpen &&
        (candidates[0].Text == fValue.Text || !MayHoldSeveralComposers(fValue.Text)))
        ApplyToAll(fValue, candidates[0]);
    else
        Ask(fValue, candidates);
}

void TTagCleaner2::PerformerAnswer(const TValue& fValue, const TElements& fElements)
{
    const TPerformerText searched = TPerformerText::Parse(fValue.Text);
    QList<TCleanCandidate> candidates;
    for (const QStringList& element : fElements) {
        // The name comes in both orders, as in "Anna Bell*Bell, Anna". A name without the second
        // form is used as it is, whatever order the user wants.
        const auto [firstNameFirst, lastNameFirst] = SplitAtFirst(element.value(NameAttribute), "*", true);
        const bool wantsFirstName = PerformersFormat() == u"FL" || lastNameFirst.isEmpty();
        candidates.append({{wantsFirstName ? firstNameFirst : lastNameFirst},
                           SplitToStrings(element.value(DetailAttribute), ";", true, false)});
    }
    const auto isExact = [&](const TCleanCandidate& fOne) { return fOne.Text == searched.Name; };
    const auto exactCount = std::ranges::count_if(candidates, isExact);
    // A single exact match outranks the similar names. With two or more the whole list stays, for
    // the roles or the user to decide.
    if (exactCount == 1)
        candidates.removeIf(std::not_fn(isExact));

    // Taken after the removal, which would invalidate a reference into the list.
    const TCleanCandidate& first = candidates.first();
    const bool isSingle = candidates.size() == 1;
    const bool claimsRoles = exactCount > 0 && !searched.Roles.isEmpty();
    const bool rolesAreKnown = std::ranges::all_of(
        searched.Roles, [&](const QString& fRole) { return first.Roles.contains(fRole, Qt::CaseInsensitive); });
    // The name is right and neither the track nor any candidate has roles, so several equal
    // candidates need no question either.
    const bool nothingToChoose =
        exactCount > 0 && searched.Roles.isEmpty() &&
        std::ranges::all_of(candidates, [](const TCleanCandidate& fOne) { return fOne.Roles.isEmpty(); });

    // "Anna Bell [piano]" stays as it is when her known roles include piano. "A. Bell" with one
    // candidate of at most one role is rewritten with that role. "Anna Bell" without a role goes
    // to the user if two are known.
    if (nothingToChoose || (isSingle && claimsRoles && rolesAreKnown))
        SetStatuses(fValue, ecstFound);
    else if (isSingle && !claimsRoles && first.Roles.size() <= 1 && !MayHoldSeveralPerformers(fValue.Text))
        ApplyToAll(fValue, {TPerformerText{first.Text, first.Roles}.Text()});
    else
        Ask(fValue, candidates);
}

void TTagCleaner2::CompositionAnswer(const TValue& fValue, const TElements& fElements)
{
    QList<TCleanCandidate> candidates;
    for (const QStringList& element : fElements) {
        const QString coded = element.value(NameAttribute);
        // Format, Catalog and Opus all read the input set here, so they must be called before the
        // next candidate replaces it.
        oAcf.SetRawInput(coded);
        candidates.append({{oAcf.Format().trimmed(), coded}, {}, oAcf.Catalog(), oAcf.Opus()});
    }
    const bool isOpen = fElements.first().value(DetailAttribute) == u"Y";
    // This test comes first, so an empty formatted text is judged only for a single, settled work.
    if (candidates.size() > 1 || isOpen)
        Ask(fValue, candidates);
    else if (candidates[0].Text.isEmpty()) // the user's format hides all that this work has
        SetStatuses(fValue, ecstNoInfo);
    else
        ApplyToAll(fValue, candidates[0]);
}

void TTagCleaner2::ApplyToAll(const TValue& fValue, const TCleanChoice& fChoice)
{
    for (const qsizetype track : fValue.Tracks)
        Apply(fValue, track, fChoice, false);
}

void TTagCleaner2::Ask(const TValue& fValue, const QList<TCleanCandidate>& fCandidates)
{
    TCleanQuestion question{fValue.Search, TQCleanStatusCollector::RequestCaption(fValue.Search, fValue.Text),
                            fCandidates};
    // Rows are added in the order of fValue.Tracks, because the answer's choices are matched to
    // the tracks by row.
    for (const qsizetype index : fValue.Tracks) {
        const TAudioDataWrite& track = AudioList[index];
        question.Tracks.append({KeyOf(index),
                                PadTwoDigits(track[etCDNumber]) + '/' + PadTwoDigits(track[etTrackNumber]),
                                track[etTitle], track[etAlbum]});
    }

    const TCleanAnswer answer = CB_Pick ? CB_Pick(question) : TCleanAnswer();
    // On Stop the loop below does not start, so these tracks get neither a change nor a status.
    oStopProcess = answer.Action == TCleanAnswer::TAction::Stop;
    for (qsizetype row = 0; row < fValue.Tracks.size() && !oStopProcess; ++row) {
        // A row beyond the end of the choices yields an empty choice, which counts as skipped. The
        // failure is then noted for that one track, not for all that share the text.
        const TCleanChoice choice = answer.Choices.value(row);
        if (answer.Action == TCleanAnswer::TAction::Proceed && !choice.Text.isEmpty())
            Apply(fValue, fValue.Tracks[row], choice, true);
        else
            NoteFailure({fValue.Search, fValue.Text, {fValue.Tracks[row]}}, emcSkipped, ecstNoInfo);
    }
}

/// Without a pick, only what differs is flagged, so that cleaning clean tracks writes nothing.
void TTagCleaner2::Apply(const TValue& fValue, qsizetype fTrack, const TCleanChoice& fChoice, bool fWasPicked)
{
    TAudioDataWrite& track = AudioList[fTrack];
    QMap<TEnumTags, QString> values;
    if (fValue.Search == ecsComposer) {
        values[etComposer] = fChoice.Text;
        if (!fChoice.Detail.trimmed().isEmpty() && !IsSamePeriod(track[etEpoque], fChoice.Detail))
            values[etEpoque] = fChoice.Detail;
    } else if (fValue.Search == ecsAlbumArtist) {
        values[etAlbumArtists] = WithLineReplaced(track[etAlbumArtists], fValue.Text, fChoice.Text);
    } else {
        // The comparison below must see the track's own text. If "Symphony No. 5 (1808)" had
        // stayed cut to "Symphony No. 5", an equal answer would look like no change and the new
        // text would not be recorded.
        track[etComposition] = oStoredCompositions[fTrack];
        // The coded text is passed again because oAcf still holds the last candidate, which need
        // not be the chosen one.
        values = MappedCustomValues(oAcf, fChoice.Detail);
        for (const QString& value : std::as_const(values))
            Log("Composition mapping: " + QString::number(fTrack) + " > " + value);
        // Set after the mapped values, so the formatted text wins if a mapping also names the
        // composition.
        values[etComposition] = fChoice.Text;
        Log("Rec composition: " + QString::number(fTrack) + " > " + fChoice.Text);
    }

    for (const auto& [tag, value] : values.asKeyValueRange()) {
        if (fWasPicked || value != track[tag]) {
            track.Modify(tag, value);
            Log("AudioList[" + QString::number(fTrack) + "]: " + value);
        }
    }
    // Also set when nothing differed: the status tells that the text was found, not that it was
    // changed.
    StatusCollector.SetData(KeyOf(fTrack), fValue.Search, ecstFound);
}

void TTagCleaner2::SetStatuses(const TValue& fValue, TeCleanStatusGUI fStatus)
{
    for (const qsizetype track : fValue.Tracks)
        StatusCollector.SetData(KeyOf(track), fValue.Search, fStatus);
}

// Records a failure twice: once per searched text, with the reason from the answer, and once for
// each of its tracks.
void TTagCleaner2::NoteFailure(const TValue& fValue, TeCleanStatus fAnswer, TeCleanStatusGUI fStatus)
{
    Log(QString("Not Found: [") + CleanSearchLetter(fValue.Search) + "] " + fValue.Text);
    StatusCollector.SetDataToUser(fValue.Search, fValue.Text, fAnswer);
    SetStatuses(fValue, fStatus);
}

} // namespace quorlin
