#pragma once

#include "foundation/ui/UCheckListForm.h"
#include "tagio/UTrackFields.h"

namespace quorlin {

/// The one check list of track fields. It does not proceed while nothing is ticked.
///
/// Each chooser gives nothing after Cancel. fLastChecks, bit i for item i, is kept whatever button was pressed; a
/// caption that is given takes the place of the chooser's own.
class TAudioDataItemsCheckForm : public TCheckListForm
{
    Q_OBJECT

public:
    using TPicked = std::optional<TSetEnumTags>;

    static TPicked CopyEditDataColumnsChoices(QWidget* fOwner, qint64& fLastChecks, const QString& fCaption = {});
    /// A caller that wants nothing ticked at first passes 0 each time.
    static TPicked ReIndexLibColumnsChoices(QWidget* fOwner, qint64& fLastChecks, const QString& fCaption = {});
    static TPicked CamelCapitalizationChoices(QWidget* fOwner, qint64& fLastChecks, const QString& fCaption = {});
    static TPicked InternetDataChoices(QWidget* fOwner, qint64& fLastChecks, const QString& fCaption = {});
    static TPicked CleanRefDataChoices(QWidget* fOwner, qint64& fLastChecks, const QString& fCaption = {});
    /// All fields in alphabetical order, with those of the set ticked.
    static TPicked AllChoices(QWidget* fOwner, TSetEnumTags fTicked, int fHeight = 0);

    /// Without fields, the caller fills Chk itself and reads GetStringPicked.
    explicit TAudioDataItemsCheckForm(QWidget* fOwner, const QString& fCaption = {},
                                      const QList<TEnumTags>& fTags = {});

    /// Ticks exactly these.
    void Check(TSetEnumTags fTags);
    TSetEnumTags Picked() const;
    QStringList GetStringPicked() const { return Chk->ListChecked(); }

protected:
    bool Proceed() override { return !Chk->ListChecked().isEmpty(); }

private:
    struct TPreset
    {
        QList<TEnumTags> Tags;
        int Height;
        QString Caption;
    };

    static TPicked Choose(QWidget* fOwner, const TPreset& fPreset, qint64& fLastChecks, const QString& fCaption);
    TPicked Run(int fHeight);
    std::optional<TEnumTags> TagAt(int fIndex) const;
};

} // namespace quorlin
