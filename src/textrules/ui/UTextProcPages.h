// The four pages of the text-processing dialog.
#pragma once

#include "textrules/UActionlistClass.h"
#include "textrules/ui/UPreviewModelClass.h"

#include <QWidget>

class QBoxLayout;
class QComboBox;
class QFormLayout;
class QTabBar;
class QTableView;
class QTableWidget;

namespace quorlin {

class TGroupingGrid;
class TMovementFormatFrame;
class TOptionFrame;
class TOptionFrame2Col;

/// Controls on the left, and on the right what they would make of the tracks.
class TTextProcPage : public QWidget
{
    Q_OBJECT

public:
    /// Hands a rule to the working list.
    std::function<void(const TRule&)> CB_SaveAction;

    /// For when the page comes into sight.
    void Enter();
    /// Writes the preview into the tracks. False when the page has nothing to write.
    virtual bool Save();

protected:
    // Both arguments are kept by reference and must outlive the page; TTextProcForm declares them
    // ahead of its pages.
    TTextProcPage(TAudioDataList& fTracks, const QList<int>& fKeys);

    QComboBox* AddFieldList(const char* fName, const QString& fLabel, TEnumTags fTag);
    static TEnumTags TagOf(const QComboBox& fFields);
    QBoxLayout& Controls() const { return *oControls; }
    /// Adds a plain table, or the given one, that shows the preview.
    void AddPreview(QTableView* fView = nullptr);
    // Leaves the columns as they are. When a field list changes, Enter() is needed instead.
    void Recompute();
    TPreviewModel::TColumn KeyColumn() const;
    QList<TPreviewModel::TColumn> BeforeAndAfter(TEnumTags fTag) const;

    virtual void ShowColumns() = 0;
    // Asked for again at each Recompute(), so it has to reflect the state of the controls at that
    // moment.
    virtual QList<TRule> Rules() const = 0;

    // Must stay ahead of oPreview, since the model is built on it.
    TRuleRun oRun;
    TPreviewModel* oPreview;
    // Null until AddPreview() has run.
    QBoxLayout* oPreviewColumn = nullptr;

private:
    const QList<int>& oKeys;
    QFormLayout* oFields;
    QBoxLayout* oControls;
    // Enter() uses it without a test, so a derived constructor that leaves out AddPreview() would
    // crash there.
    QTableView* oView = nullptr;
};

class TOneTagPage : public TTextProcPage
{
    Q_OBJECT

public:
    TOneTagPage(TAudioDataList& fTracks, const QList<int>& fKeys, TEnumTags fTag);
    TEnumTags Tag() const { return TagOf(*oField); }

private:
    void ShowColumns() override { oPreview->Show(BeforeAndAfter(Tag())); }
    QList<TRule> Rules() const override;

    QComboBox* oField;
    TOptionFrame* oOptions;
};

class TTwoTagsPage : public TTextProcPage
{
    Q_OBJECT

public:
    TTwoTagsPage(TAudioDataList& fTracks, const QList<int>& fKeys, TEnumTags fSource, TEnumTags fTarget);
    TEnumTags Source() const { return TagOf(*oSource); }
    TEnumTags Target() const { return TagOf(*oTarget); }

private:
    void ShowColumns() override;
    QList<TRule> Rules() const override;

    // Declared before oTarget, which puts the source above the target in the form.
    QComboBox* oSource;
    QComboBox* oTarget;
    TOptionFrame2Col* oOptions;
    QTabBar* oStages;
};

class TActionListPage : public TTextProcPage
{
    Q_OBJECT

public:
    TActionListPage(TAudioDataList& fTracks, const QList<int>& fKeys, TEnumTags fTag, TActionlist& fStore,
                    bool fStoreIsOpen);

    // May stay empty; ShowRules() tests it before the call.
    std::function<void()> CB_ListChanged;

    void Append(const QList<TRule>& fRules);
    // Returns unticked rules as well, each with its Include flag.
    QList<TRule> Rules() const override { return MemRules; }
    bool Save() override;

private:
    // The field list chooses only what is shown here. The rules carry their own tags, so another
    // choice does not alter them.
    void ShowColumns() override { oPreview->Show(BeforeAndAfter(TagOf(*oField))); }
    void AddCommands(bool fStoreIsOpen);
    void ShowRules(int fCurrent);
    void TakeEdit(int fRow);
    void Move(int fSteps);
    void RetrieveActions();
    void SaveActions();

    TActionlist& oStore;
    // Row n of oRules shows MemRules[n]; TakeEdit() and Move() depend on it, so a change of the
    // list must be followed by ShowRules().
    QList<TRule> MemRules;
    QComboBox* oField;
    QTableWidget* oRules;
};

class TMovementsPage : public TTextProcPage
{
    Q_OBJECT

public:
    TMovementsPage(TAudioDataList& fTracks, const QList<int>& fKeys, const TMovementFormat& fFormat);
    TMovementFormat Format() const;

private:
    void ShowColumns() override;
    // Goes through Format() so that the tag is the one chosen on the page. The rule gets no
    // description, and this page does not hand it to CB_SaveAction.
    QList<TRule> Rules() const override { return {TRule::OnOneTag(Format().Tag, Format().Options())}; }

    // The same list that oRun was given, kept here for reading the disc, the number and the order
    // of the tracks.
    const TAudioDataList& oTracks;
    QComboBox* oField;
    TMovementFormatFrame* oFormat;
    TGroupingGrid* oGrid;
};

} // namespace quorlin
