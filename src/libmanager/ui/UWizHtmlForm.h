// The welcome wizard: pages of HTML with screenshots, kept in the wizard database.
#pragma once

#include "foundation/ui/UWizRootForm.h"

class QCheckBox;
class QTextBrowser;

namespace quorlin {

class TWizDevexHtmlForm : public TWizRootForm
{
    Q_OBJECT

public:
    /// A picture of the pages by its number; nothing when there is none.
    using TPictureSource = std::function<std::optional<std::pair<QByteArray, QString>>(int fNumber)>;

    TWizDevexHtmlForm(QWidget* fOwner, TPictureSource fPictures);
    ~TWizDevexHtmlForm() override;

    /// The one that is open, if any.
    static TWizDevexHtmlForm* Instance();

    /// Cleared when the user ticks "Do not show at startup"; may be none.
    bool* ShowMessagePtr = nullptr;
    void ShowNeverBox(bool fVisible);
    void SetBackColor(const QColor& fColor);
    /// Adds pages up to this one.
    void SetText(int fPage, const QString& fHtml);
    int VisibleCount() const;
    /// Shows it without waiting, on its first page.
    void ShowNonModal();

protected:
    bool CanFinish() override { return true; }
    void DoFinish() override {}
    void done(int fResult) override;

private:
    TPictureSource oPictures;
    QCheckBox* CBNever;
};

} // namespace quorlin
