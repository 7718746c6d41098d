// Notices and questions in HTML. Outside text must be escaped before it is added.
#pragma once

#include "foundation/ui/UDialogFormClass.h"

class QCheckBox;

namespace quorlin {

class TRichLabel;

class THTMLMessage : public TDialogForm
{
    Q_OBJECT

public:
    explicit THTMLMessage(QWidget* fOwner, const QString& fCaption = {});

    /// Adds a large title with a rule below it. The title is plain text.
    void AddHeading(const QString& fTitle);
    void Add(const QString& fLine) { oLines.append(fLine); }
    /// Adds the last line and shows them all.
    void AddPost(const QString& fLine);
    void SetText(const QString& fHtml);
    /// The height follows from the text.
    void SetWidth(int fWidth) { oWidth = fWidth; }

    using TDialogForm::ShowModal;
    /// With the "never" box, which clears the flag when it is ticked.
    TModalResult ShowModal(bool& fShowAgain);
    int exec() override;

    QPushButton* const ButtYes;
    QCheckBox* const CBNever;

private:
    TRichLabel* oText;
    QStringList oLines;
    int oWidth = 480;
};

/// No, which Enter chooses at first, gives mrCancel.
class THTMLMessageQuestion : public THTMLMessage
{
    Q_OBJECT

public:
    explicit THTMLMessageQuestion(QWidget* fOwner, const QString& fCaption = {})
        : THTMLMessageQuestion(fOwner, fCaption, mrCancel)
    {}

    QPushButton* const ButtNo;

protected:
    THTMLMessageQuestion(QWidget* fOwner, const QString& fCaption, TModalResult fResultOfNo);
};

/// No gives mrNo.
class THTMLMessageQuestionCancel : public THTMLMessageQuestion
{
    Q_OBJECT

public:
    explicit THTMLMessageQuestionCancel(QWidget* fOwner, const QString& fCaption = {});

    QPushButton* const ButtCancel;
};

} // namespace quorlin
