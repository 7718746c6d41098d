#pragma once

#include "foundation/ui/UDialogFormClass.h"
#include "tagio/UAudioDataClass.h"
#include "textrules/UActionlistClass.h"

class QTabWidget;

namespace quorlin {

class TActionListPage;
class TMovementsPage;
class TOneTagPage;
class TTextProcPage;
class TTwoTagsPage;

/// The fields that the dialog opens on; a caller keeps them from one opening to the next.
struct TTextProcFields
{
    TEnumTags TagOneCol = etTitle;
    TEnumTags TagSource = etTitle;
    TEnumTags TagTarget = etComposition;
};

/// Changes the fields of tracks by rules, with a preview. After mrYes, AudioList holds the new values, and the fields
/// that changed are flagged. The caller may set the window's title and font.
class TTextProcForm : public TDialogForm
{
    Q_OBJECT

public:
    /// The keys are the caller's numbers of the tracks. The saved rule lists lie in the private folder.
    TTextProcForm(QWidget* fOwner, TAudioDataList fTracks, QList<int> fKeys, const TTextProcFields& fFields = {},
                  const QString& fPrivateFolder = ProgramDataFolder());
    ~TTextProcForm() override;

    TAudioDataList AudioList;
    const QList<int> Keys;

    TTextProcFields Fields() const;

    void done(int fResult) override;

protected:
    bool Proceed() override;

private:
    TTextProcPage& ShownPage() const;
    void AddRule(const TRule& fRule);
    void ShowRuleCount();

    TActionlist ActionListStore;
    bool oStoreIsOpen;
    QTabWidget* oPages;
    TOneTagPage* oOneTag;
    TTwoTagsPage* oTwoTags;
    TActionListPage* oActionList;
    TMovementsPage* oMovements;
};

} // namespace quorlin
