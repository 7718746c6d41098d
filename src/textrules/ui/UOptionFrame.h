/*
 * Declares the page on which a rule is put together, with one variant for rules on a single text
 * and one for rules between two columns. The base class owns the tree, the stack and the labels;
 * the variants supply the groups.
 */
#pragma once

#include "textrules/ui/UDataInputRootFrame.h"

class QStackedWidget;
class QTreeWidget;
class QVBoxLayout;

namespace quorlin {

/// A tree of the kinds of rule, beside the frame of the chosen one and its description.
class TRootOptionFrame : public QWidget
{
    Q_OBJECT

public:
    // Called after the title and the description have been refreshed; it may be left empty.
    std::function<void()> ChangeEvent;
    std::function<void()> SaveEvent;

    QString CollectParameters() const;
    QString CollectRuleDescription() const;

protected:
    TRootOptionFrame();

    void AddGroup(const QString& fHeader, const QList<std::pair<QString, TDataInputRootFrame*>>& fFrames);
    /// Below the chosen frame.
    void AddToEveryFrame(TParameterFrame* fFrame);
    // One entry for each line of the label. An override extends the list of the base class.
    virtual QStringList Description() const;
    virtual void Changed();

private:
    const TDataInputRootFrame& Shown() const;

    QTreeWidget* oTree;
    QLabel* oTitle;
    QStackedWidget* oFrames;
    QLabel* oDescription;
    // Holds the title and the stack, then the frames that stay in sight for all kinds of rule.
    QVBoxLayout* oColumn;
};

class TOptionFrame : public TRootOptionFrame
{
    Q_OBJECT

public:
    TOptionFrame();
};

class TTextProc2ColFrame;

class TOptionFrame2Col : public TRootOptionFrame
{
    Q_OBJECT

public:
    TOptionFrame2Col();

    QString TransferParameters() const;

protected:
    QStringList Description() const override;
    void Changed() override;

private:
    bool IsSWap() const;

    TTextProc2ColFrame* oTransfer;
};

} // namespace quorlin
