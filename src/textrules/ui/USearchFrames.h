// The frames of the searches. On one tag a search goes on to say what is done with the text; on two tags the transfer
// frame says so.
#pragma once

#include "textrules/ui/UDataInputRootFrame.h"

namespace quorlin {

class TSearchingFrame : public TDataInputRootFrame
{
    Q_OBJECT

public:
    QStringList Description() const override;

protected:
    using TDataInputRootFrame::TDataInputRootFrame;

    void AddIfFound();
    QStringList Fields() const override;
    void UpdateControls() override;
    // Pure here, so the constructor of TSearchingFrame must not call it; a derived class has to be
    // under construction first.
    virtual QStringList SearchFields() const = 0;
    virtual QString SearchDescription() const = 0;

private:
    bool Moves() const;

    // All four start null, while the controls of the derived frames have no initializer, so code
    // in this class has to allow for a null pointer.
    QComboBox* RGAction = nullptr; // none on two tags
    QLineEdit* EdReplace = nullptr;
    QComboBox* RGMoveTo = nullptr;
    QSpinBox* EDMoveOffset = nullptr;
};

class TSearchRootFrame : public TSearchingFrame
{
    Q_OBJECT

public:
    explicit TSearchRootFrame(const QString& fTitle = tr("SEARCH > Text"));

protected:
    QStringList SearchFields() const override;
    QString SearchDescription() const override;

private:
    void ApplyPreset();

    // None of these pointers has an initializer, so the constructor must set each one before
    // anything reads it, a virtual UpdateControls() included.
    QLineEdit* EdText;
    QComboBox* CBType;
    QCheckBox* cbCase;
    QCheckBox* CbWord;
    QComboBox* RGRegEX;
    QComboBox* CBCatalog;
};

class TSearchTextFrame : public TSearchRootFrame
{
    Q_OBJECT

public:
    TSearchTextFrame();
    QStringList Description() const override;

protected:
    QStringList Fields() const override;

private:
    QSpinBox* EDOccur;
};

class TSplitRootFrame : public TSearchingFrame
{
    Q_OBJECT

public:
    TSplitRootFrame();

protected:
    QStringList SearchFields() const override;
    QString SearchDescription() const override;
    // Replaces the version in TSearchingFrame, which then runs only when it is called by name.
    void UpdateControls() override;

private:
    bool IsDelimited() const;

    QComboBox* RGCutPaste;
    QComboBox* CBSeparator;
    QComboBox* RGRightLeft;
    QComboBox* CBDelimitor;
    QCheckBox* CBInclude;
    QSpinBox* EDOccurrence;
};

// Has no Q_OBJECT, so its meta-object and its class name at run time are those of TSplitRootFrame.
struct TSplitFrame : TSplitRootFrame
{
    // Called once the root constructor has ended, so virtual calls made from it reach the
    // overrides of TSplitRootFrame. From the constructor of TSearchingFrame they would not.
    TSplitFrame() { AddIfFound(); }
};

class TPositionTexRootFrame : public TSearchingFrame
{
    Q_OBJECT

public:
    TPositionTexRootFrame();

protected:
    QStringList SearchFields() const override;
    QString SearchDescription() const override;

private:
    QComboBox* RGPosition;
    QSpinBox* EDOffset;
    QSpinBox* EDLength;
};

struct TPositionTextFrame : TPositionTexRootFrame
{
    TPositionTextFrame() { AddIfFound(); }
};

// Derives from TDataInputRootFrame directly, so it has no AddIfFound(); its RGAction is separate
// from the private one in TSearchingFrame.
class TSwapFrame : public TDataInputRootFrame
{
    Q_OBJECT

public:
    TSwapFrame();
    QStringList Description() const override;

protected:
    QStringList Fields() const override;

private:
    QComboBox* RGAction;
};

/// What becomes of the text that was found in the source.
class TTextProc2ColFrame : public TParameterFrame
{
    Q_OBJECT

public:
    TTextProc2ColFrame();

    QString Parameters() const;
    QString Explaination() const;

protected:
    void UpdateControls() override;

private:
    QComboBox* RGAction;
    QComboBox* RGPosition;
    QSpinBox* EDOffset;
    QCheckBox* CBAddDelim;
    QComboBox* CBSeparator;
    QCheckBox* CBDeleteSource;
    QCheckBox* CBDelTarget;
};

} // namespace quorlin
