#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>
#include <vector>

namespace quorlin {

/// Numbers from -1 up, one for each row of a long list: two bytes each while every one fits, four from the first that
/// does not. A column of 100,000 titles takes 200 KB then, where most libraries have far fewer distinct names or keys.
class TNarrowNumbers
{
public:
    static constexpr int Narrowest = -1;
    static constexpr int WidestNarrow = Narrowest + std::numeric_limits<quint16>::max();

    void reserve(size_t fCount) { oIsWide ? oWide.reserve(fCount) : oNarrow.reserve(fCount); }
    size_t size() const { return oIsWide ? oWide.size() : oNarrow.size(); }
    int operator[](size_t fIndex) const { return oIsWide ? oWide[fIndex] : int(oNarrow[fIndex]) + Narrowest; }

    void push_back(int fNumber)
    {
        if (!oIsWide && fNumber >= Narrowest && fNumber <= WidestNarrow) {
            oNarrow.push_back(quint16(fNumber - Narrowest));
            return;
        }
        if (!oIsWide) {
            oWide.reserve(std::max(oNarrow.capacity(), oNarrow.size() + 1));
            for (const quint16 narrow : oNarrow)
                oWide.push_back(int(narrow) + Narrowest);
            std::vector<quint16>().swap(oNarrow);
            oIsWide = true;
        }
        oWide.push_back(fNumber);
    }

private:
    bool oIsWide = false;
    std::vector<quint16> oNarrow; // each number less Narrowest
    std::vector<int> oWide;
};

} // namespace quorlin
