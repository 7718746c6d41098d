#pragma once

#include "tagio/UAudioDataClass.h"

#include <QWidget>

class QTextBrowser;

namespace quorlin {

class TCoverView;

/// The cover and the fields of one track, to be read only.
class TRecordPanel : public QWidget
{
    Q_OBJECT

public:
    TRecordPanel();

    /// Null empties the panel.
    void ShowTrack(const TAudioDataRead* fTrack);

protected:
    void changeEvent(QEvent* fEvent) override;

private:
    /// The captions take the palette's link colour.
    void ColourFields();
    void ShowFields(const TAudioDataRead& fTrack);
    void ShowCover(const TAudioDataRead& fTrack);

    TCoverView* oCover;
    QTextBrowser* oFields;
    QString oFieldsHtml;
    // The last picture from the web, which the other tracks of its album name too
    QString oDownloadedFrom;
    QImage oDownloaded;
};

} // namespace quorlin
