// SPDX-License-Identifier: MIT
#include "core/machine/PatternSet.h"

#include <QHash>

#include <queue>
#include <tuple>

namespace Machine::PatternSet {

namespace {

// Lets the hash look blocks up by their pixels without copying them. The pointer must outlive the
// key: in number() the keys point into the tiles passed in, which outlive `known`.
struct BlockKey
{
    const Block *block;
    bool operator==(const BlockKey &other) const { return *block == *other.block; }
};

// Hashes the 64 pixel bytes themselves, so blocks that are equal under operator== hash alike.
size_t qHash(const BlockKey &key, size_t seed = 0)
{
    return qHashBits(key.block->data(), key.block->size(), seed);
}

// Sums the table distance pixel by pixel. Each code indexes the 16 x 16 table, so codes must be
// below 16.
float blockDistance(const Block &x, const Block &y, const CodeDistances &distances)
{
    float sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        sum += distances[x[i]][y[i]];
    return sum;
}

// Orders first by cost and then by the two numbers. The min-heap therefore pops the cheapest pair,
// and among equal costs the lowest numbers, so the merge order is the same on every run.
struct Pair
{
    double cost;
    int from;
    int into;
    bool operator>(const Pair &other) const
    {
        return std::tie(cost, from, into) > std::tie(other.cost, other.from, other.into);
    }
};

} // namespace

// A block seen before reuses its number. A new block takes the next number and records the tile
// that first needed it. A block used twice in one tile gets one number.
Numbered number(const std::vector<Parts> &tiles)
{
    Numbered numbered;
    numbered.patterns.reserve(tiles.size() * 4);
    QHash<BlockKey, int> known;
    for (std::size_t t = 0; t < tiles.size(); ++t) {
        std::array<int, 4> numbers{};
        for (int part = 0; part < 4; ++part) {
            const Block &block = tiles[t][part];
            const auto found = known.constFind(BlockKey{&block});
            if (found != known.constEnd()) {
                numbers[part] = found.value();
                continue;
            }
            numbers[part] = static_cast<int>(numbered.patterns.size());
            known.insert(BlockKey{&block}, numbers[part]);
            numbered.patterns.push_back(block);
            numbered.firstTile.push_back(static_cast<int>(t));
        }
        numbered.numbers.push_back(numbers);
    }
    return numbered;
}

Numbered merge(const Numbered &numbered, int limit, const CodeDistances &distances)
{
    const int count = static_cast<int>(numbered.patterns.size());
    // A pattern used by two parts of one tile counts two uses.
    std::vector<long> uses(count, 0);
    for (const auto &numbers : numbered.numbers)
        for (const int n : numbers)
            ++uses[n];

    // The cost of a pair is weighed anew when it comes up, as merges add
    // uses; a pair whose cost grew goes back into the queue.
    std::vector<std::vector<float>> apart(count, std::vector<float>(count, 0));
    std::priority_queue<Pair, std::vector<Pair>, std::greater<>> queue;
    // The less-used pattern goes, and on equal uses the higher number goes. For example, distance
    // 10 with uses 3 and 5 makes the 3-use pattern go, at cost 30.
    const auto pairOf = [&](int x, int y) {
        const bool xGoes = uses[x] < uses[y] || (uses[x] == uses[y] && x > y);
        const int from = xGoes ? x : y;
        const int into = xGoes ? y : x;
        return Pair{static_cast<double>(apart[x][y]) * static_cast<double>(uses[from]), from, into};
    };
    for (int x = 0; x < count; ++x)
        for (int y = x + 1; y < count; ++y) {
            apart[x][y] = apart[y][x] =
                blockDistance(numbered.patterns[x], numbered.patterns[y], distances);
            queue.push(pairOf(x, y));
        }

    // Each pattern points at the one it went into; a pattern that has not gone points at itself.
    std::vector<int> into(count);
    for (int n = 0; n < count; ++n)
        into[n] = n;
    for (int left = count; left > limit && !queue.empty();) {
        const Pair top = queue.top();
        queue.pop();
        // Skips a pair once either side has already gone into another pattern.
        if (into[top.from] != top.from || into[top.into] != top.into)
            continue;
        const Pair now = pairOf(top.from, top.into);
        // Earlier merges can add uses, which raises a pair's cost or changes which side goes. Such
        // a pair is queued again at its new cost instead of being merged at a stale one.
        if (now.cost > top.cost || now.from != top.from) {
            queue.push(now);
            continue;
        }
        into[top.from] = top.into;
        uses[top.into] += uses[top.from];
        --left;
    }

    std::vector<Parts> tiles;
    tiles.reserve(numbered.numbers.size());
    for (const auto &numbers : numbered.numbers) {
        Parts parts;
        for (int part = 0; part < 4; ++part) {
            int n = numbers[part];
            // Follows the chain to the pattern that survived. The chain always ends, because each
            // merge points a surviving pattern at another surviving one.
            while (into[n] != n)
                n = into[n];
            parts[part] = numbered.patterns[n];
        }
        tiles.push_back(parts);
    }
    // Renumbering by first use drops the numbers of patterns that went, and gives equal parts one
    // number.
    return number(tiles);
}

} // namespace Machine::PatternSet
