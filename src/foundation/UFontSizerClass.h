#pragma once

#include <QList>

namespace quorlin {

/// Steps through a list of font sizes.
class TFontSizer
{
public:
    explicit TFontSizer(QList<int> fSizes = {}) : oSizes(std::move(fSizes)) {}

    /// 0 for an empty list.
    int Size() const { return oSizes.value(oIndex); }
    /// A size that is not listed gives the first.
    void SetSize(int fSize) { oIndex = std::max<qsizetype>(0, oSizes.indexOf(fSize)); }

    int Bigger()
    {
        if (oIndex + 1 < oSizes.size())
            ++oIndex;
        return Size();
    }

    int Smaller()
    {
        if (oIndex > 0)
            --oIndex;
        return Size();
    }

private:
    QList<int> oSizes;
    qsizetype oIndex = 0;
};

class TFontSizerTahoma : public TFontSizer
{
public:
    TFontSizerTahoma() : TFontSizer({8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) {}
};

} // namespace quorlin
