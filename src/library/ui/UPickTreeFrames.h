// A flavor file's periods, instruments and styles, shown for picking.
#pragma once

#include "library/UPickListClasses.h"

#include <QTreeWidget>

namespace quorlin {

class TPickTreeFrame : public QTreeWidget
{
public:
    TPickTreeFrame();

    void LoadData(const QString& fFileName);
    /// Does nothing before the first LoadData.
    void ReLoadData();
    /// The coded label of what is picked; empty when there is nothing.
    virtual QString CurrentLine() const = 0;
    /// The list's own label for the code in a typed text; empty without a code that the list knows.
    virtual QString CheckCodeDuplicate(const QString& fText) const = 0;
    /// The list as its block of a flavor file.
    virtual QStringList WriteToXML() const = 0;

protected:
    virtual void Fill(const QString& fFileName) = 0;

private:
    QString oFileName;
};

class TEpoquesTreeFrame : public TPickTreeFrame
{
public:
    QString CurrentLine() const override;
    QString CheckCodeDuplicate(const QString& fText) const override;
    /// Numbers the periods anew, from 0.
    QStringList WriteToXML() const override;

private:
    void Fill(const QString& fFileName) override;

    TPeriods oPeriods;
};

class TCodedTreeFrame : public TPickTreeFrame
{
public:
    QString CheckCodeDuplicate(const QString& fText) const override;
    QStringList WriteToXML() const override { return oList.WriteBlock(); }

protected:
    explicit TCodedTreeFrame(const TCodedList& fEmptyList) : oList(fEmptyList) {}

    void Fill(const QString& fFileName) override;
    static QString CodeOf(const QTreeWidgetItem* fItem);

    TCodedList oList;
};

class TStylesDBTreeFrame : public TCodedTreeFrame
{
public:
    TStylesDBTreeFrame() : TCodedTreeFrame(TStyles()) {}

    QString CurrentLine() const override { return oList.TreePathLabel(CodeOf(currentItem())).trimmed(); }
};

class TInstrumentsDBTreeFrame : public TCodedTreeFrame
{
public:
    TInstrumentsDBTreeFrame() : TCodedTreeFrame(TInstruments()) {}

    /// One line for each ticked instrument; without ticks, the current one.
    QString CurrentLine() const override;

private:
    void Fill(const QString& fFileName) override;
};

} // namespace quorlin
