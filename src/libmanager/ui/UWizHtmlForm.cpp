/*
 * Shows HTML pages in a modeless wizard that deletes itself on closing. SetText creates the pages
 * as they are needed, and each page asks the picture source given to the constructor for its
 * images by number. When the form closes, done() writes the state of the check box through
 * ShowMessagePtr, if the box was shown.
 */
#include "libmanager/ui/UWizHtmlForm.h"

#include "foundation/UDMTrans.h"
#include "foundation/UMyNumbers.h"

#include <QCheckBox>
#include <QImage>
#include <QPointer>
#include <QStackedWidget>
#include <QTextBrowser>

namespace quorlin {

namespace {

// A QPointer turns null by itself when the form is deleted, so Instance() needs no clean-up in the
// destructor.
QPointer<TWizDevexHtmlForm> instance;

/// Its pictures come from the wizard database, and its links open in the browser.
class TWizardPage : public QTextBrowser
{
public:
    explicit TWizardPage(const TWizDevexHtmlForm::TPictureSource& fPictures) : oPictures(fPictures)
    {
        setOpenExternalLinks(true);
        setFrameShape(QFrame::NoFrame);
    }

    // An image's name in the HTML is its number: "12" asks the source for picture 12. A name that
    // is no number becomes -1 and gives no image, without asking.
    QVariant loadResource(int fType, const QUrl& fName) override
    {
        if (fType != QTextDocument::ImageResource || !oPictures)
            return QTextBrowser::loadResource(fType, fName);
        const int number = StrToIntOrDefault(fName.toString(), -1);
        const auto picture = number < 0 ? std::nullopt : oPictures(number);
        if (!picture)
            return {};
        QImage image;
        image.loadFromData(picture->first, picture->second.toUtf8().constData());
        return image;
    }

private:
    TWizDevexHtmlForm::TPictureSource oPictures;
};

} // namespace

TWizDevexHtmlForm::TWizDevexHtmlForm(QWidget* fOwner, TPictureSource fPictures)
    : TWizRootForm(fOwner, {}), oPictures(std::move(fPictures)), CBNever(new QCheckBox(tr("Do not show at startup")))
{
    setObjectName("WizDevexHtmlForm");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    CBNever->setObjectName("CBNever");
    CBNever->hide();
    ButtonRow().insertWidget(0, CBNever);
    ButtCancel->setText(TDMTrans::strgsClose());
    resize(640, 520);
    instance = this;
}

TWizDevexHtmlForm::~TWizDevexHtmlForm() = default;

TWizDevexHtmlForm* TWizDevexHtmlForm::Instance()
{
    return instance;
}

void TWizDevexHtmlForm::ShowNeverBox(bool fVisible)
{
    CBNever->setVisible(fVisible);
}

void TWizDevexHtmlForm::SetBackColor(const QColor& fColor)
{
    // Only these two are the wizard's own: the pages and every other colour follow the palette of the moment.
    QPalette colours;
    colours.setColor(QPalette::Window, fColor);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
}

void TWizDevexHtmlForm::SetText(int fPage, const QString& fHtml)
{
    // With one page present, fPage 3 adds Lab1, Lab2 and Lab3; those in between stay empty until
    // their own call.
    while (PageControl->count() <= fPage) {
        auto* page = new TWizardPage(oPictures);
        page->setObjectName("Lab" + QString::number(PageControl->count()));
        PageControl->addWidget(page);
    }
    static_cast<QTextBrowser*>(PageControl->widget(fPage))->setHtml(fHtml);
}

int TWizDevexHtmlForm::VisibleCount() const
{
    return PageControl->count();
}

void TWizDevexHtmlForm::ShowNonModal()
{
    ShowFirstPage();
    show();
    raise();
}

void TWizDevexHtmlForm::done(int fResult)
{
    // Read before the base class closes the form, because a box in a hidden form no longer counts
    // as visible.
    if (ShowMessagePtr && CBNever->isVisible())
        *ShowMessagePtr = !CBNever->isChecked();
    TWizRootForm::done(fResult);
}

} // namespace quorlin
