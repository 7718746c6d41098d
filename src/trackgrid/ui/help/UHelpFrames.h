// The "How to" pages beside the album sources.
#pragma once

#include "foundation/UPrograms.h"
#include "foundation/UQuorlinTypes.h"
#include "tagio/UTrackFields.h"

#include <QScrollArea>

class QBoxLayout;
class QLabel;

namespace quorlin {

/// Opens the video whose address the setting of this name below "services//tutorials" holds.
void OpenTutorial(const QString& fName);

/// A page of headings, paragraphs and links.
class THelpFrame : public QScrollArea
{
    Q_OBJECT

protected:
    explicit THelpFrame(TProgram fProgram);

    void changeEvent(QEvent* fEvent) override;

    QLabel* AddText(const QString& fText);
    void AddHeading(const QString& fText);
    void AddTopic(const QString& fName, const QString& fCaption, int fContext);
    /// Without the name of a tutorial, the link says that it is still to come.
    void AddVideo(const QString& fName, const QString& fCaption, const QString& fTutorial = {});
    void AddLink(const QString& fName, const QString& fCaption, const QString& fIcon, std::function<void()> fHandler);

    const TProgram oProgram;
    /// What is added goes to its end.
    QBoxLayout* oLayout;
};

class THowToPrequFrame : public THelpFrame
{
    Q_OBJECT

public:
    explicit THowToPrequFrame(TProgram fProgram);
};

class THowToToolsFrame : public THelpFrame
{
    Q_OBJECT

public:
    explicit THowToToolsFrame(TProgram fProgram);
};

/// A check list of the fields to edit, with a word on each.
class TTagListFrame : public THelpFrame
{
    Q_OBJECT

public:
    /// The topics are help contexts; 0 gives no link.
    TTagListFrame(TProgram fProgram, const TTagListHelpArray& fTopics);

private:
    void AddField(const QString& fPanel, TEnumTags fTag, const QString& fText, int fContext = 0);
    void AddCommonFields(const TTagListHelpArray& fTopics);
    void AddClassicalFields(const TTagListHelpArray& fTopics);
    void AddOtherFields(const TTagListHelpArray& fTopics);
};

} // namespace quorlin
