/*
 * Shows one track as a cover above an HTML list of those tags that have a value. ShowTrack empties
 * both widgets and then fills them again for the track it is given. The HTML is kept in
 * oFieldsHtml, so that a change of palette can recolour the captions without the track at hand.
 * The cover comes from the audio file itself or, failing that, from the picture name in the tags,
 * which may be a file or a web address.
 */
#include "trackgrid/ui/URecordPanelClass.h"

#include "foundation/UMyNetLib.h"
#include "foundation/UMyText.h"
#include "foundation/UQuorlinUtils.h"
#include "reference/ui/track/UCoverViewClass.h"
#include "tagio/UAudioFileClass.h"

#include <QTextBrowser>

namespace quorlin {

namespace {

constexpr int CoverSide = 190;

// A number counts as absent when it is zero, negative or no integer. Track 3 of 12 gives "3 / 12",
// track 3 without a count gives "3", and a count without a track number gives nothing, so that
// ShowFields leaves the field out.
QString ShownValue(const TAudioDataRead& fTrack, TEnumTags fTag)
{
    const auto number = [&](TEnumTags fNumber) { return fTrack[fNumber].toInt() > 0 ? fTrack[fNumber] : QString(); };
    switch (fTag) {
    case etTrackNumber:
    case etCDNumber: {
        const QString count = number(fTag == etTrackNumber ? etTrackCount : etCDCount);
        return number(fTag).isEmpty() || count.isEmpty() ? number(fTag) : number(fTag) + " / " + count;
    }
    case etRating:
        return fTrack[fTag].isEmpty() ? QString() : RatingCaption(RatingInStars(fTrack[fTag]));
    default:
        return fTrack[fTag];
    }
}

} // namespace

TRecordPanel::TRecordPanel() : oCover(new TCoverView), oFields(new QTextBrowser)
{
    setObjectName("RecordPanel");
    oCover->setMinimumSize(CoverSide / 2, CoverSide);
    oCover->setMaximumHeight(2 * CoverSide);
    oFields->setObjectName("RecordFields");
    oFields->setAccessibleName(tr("Tags of the current track"));
    oFields->setPlaceholderText(tr("The tags of the current track are shown here."));
    oFields->setFocusPolicy(Qt::ClickFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(oCover, 1);
    layout->addWidget(oFields, 3);
}

void TRecordPanel::ShowTrack(const TAudioDataRead* fTrack)
{
    oCover->Clear();
    oCover->setToolTip({});
    oFields->clear();
    oFieldsHtml.clear();
    if (fTrack) {
        ShowFields(*fTrack);
        ShowCover(*fTrack);
    }
}

void TRecordPanel::ShowFields(const TAudioDataRead& fTrack)
{
    constexpr TEnumTags order[] = {etComposer, etComposition, etTitle,    etAlbumArtists, etArtist,
                                   etAlbum,    etTrackNumber, etCDNumber, etYear,         etGenre,
                                   etEpoque,   etInstruments, etGrouping, etPublisher,    etRating,
                                   ettech,     etISRC,        etComments, etcust1,        etcust2,
                                   etcust3,    etcust4,       etcust5,    etcust6,        etPictureFileName};
    const QString line = R"(<p style="margin:0 0 5px 0"><small class="caption">%1</small><br>%2</p>)";
    oFieldsHtml.clear();
    for (const TEnumTags tag : order) {
        if (const QString value = ShownValue(fTrack, tag); !value.isEmpty()) {
            // Both texts go into a single arg call, so a "%2" inside a caption or a tag stays as
            // it is. Escaping comes before the line breaks are replaced, or the breaks would be
            // escaped too and shown as text.
            oFieldsHtml += line.arg(TagCaption(tag).toHtmlEscaped(),
                                    ToEditorLineBreaks(value).toHtmlEscaped().replace('\n', "<br>"));
        }
    }
    ColourFields();
}

void TRecordPanel::ColourFields()
{
    // A QTextDocument applies its default style sheet only to HTML that is set afterwards, so the
    // kept text has to be set again for a new colour to show.
    oFields->document()->setDefaultStyleSheet(
        QString("small.caption { color: %1 }").arg(palette().color(QPalette::Link).name()));
    oFields->setHtml(oFieldsHtml);
}

void TRecordPanel::changeEvent(QEvent* fEvent)
{
    QWidget::changeEvent(fEvent);
    if (fEvent->type() == QEvent::PaletteChange && !oFieldsHtml.isEmpty())
        ColourFields();
}

void TRecordPanel::ShowCover(const TAudioDataRead& fTrack)
{
    const QString name = fTrack[etPictureFileName].trimmed();
    QImage picture = fTrack.IsCoverEmbedded ? TAudioFile::GetEmbeddedCover(fTrack.FilePath) : QImage();
    const bool isEmbedded = !picture.isNull();
    if (!isEmbedded && !IsWebAddress(name)) {
        picture = LoadPictureFromStream(LoadPictureFileToStream(name).Bytes);
    } else if (!isEmbedded) {
        // The exchange stores the new address and returns the previous one, so consecutive tracks
        // with the same address download once. A null picture is kept in the same way, and is not
        // asked for again until another address has come in between.
        if (std::exchange(oDownloadedFrom, name) != name)
            oDownloaded = DownloadPictureViaCache(name);
        picture = oDownloaded;
    }
    oCover->SetPicture(picture);
    // An embedded cover of 600 by 500 pixels gives "600X500®", the same picture from a file or the
    // web "600X500".
    if (!picture.isNull())
        oCover->setToolTip(QString("%1X%2").arg(picture.width()).arg(picture.height()) + (isEmbedded ? "®" : ""));
}

} // namespace quorlin
