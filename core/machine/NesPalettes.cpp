// SPDX-License-Identifier: MIT
#include "core/machine/NesPalettes.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Machine::NesPalettes {

namespace {

using ColourSet = std::vector<std::uint8_t>;

constexpr int MasterColours = 64;
// Black: the backdrop of tiles that have no pixels at all.
constexpr std::uint8_t DefaultBackdrop = 0x0F;
// The colour sets that four palettes of three colours can hold without one
// being part of another: seven each.
constexpr int MostDistinctSets = NesPaletteCount * 7;
// Enough for any tile sheet that can fit; beyond it the search gives up
// and the tiles are reported as not fitting.
constexpr int SearchSteps = 200000;
// The colours a fitted palette is chosen from: the most common nearest
// colours of its tiles.
constexpr int FitCandidates = 10;
// The most rounds refine() runs, even if tiles still move.
constexpr int FitRounds = 12;

// Master colours come out in ascending order, which std::set_union and std::includes rely on; a
// colour counts when any pixel of the tile is nearest it.
ColourSet coloursOf(const TileColours &tile)
{
    ColourSet set;
    for (int c = 0; c < MasterColours; ++c)
        if (tile.nearest[c] > 0)
            set.push_back(static_cast<std::uint8_t>(c));
    return set;
}

// The colours besides the backdrop a tile needs from its palette; a tile
// with more than a palette holds keeps its most common ones.
ColourSet needs(const TileColours &tile, int backdrop)
{
    ColourSet set;
    for (const std::uint8_t c : coloursOf(tile))
        if (c != backdrop)
            set.push_back(c);
    // With too many colours, the most common are kept; ties keep the lower colour number because
    // the sort is stable. For example, with counts 0x01:50, 0x11:30, 0x21:30, 0x30:10, the set
    // keeps 0x01, 0x11 and 0x21. The set is then sorted back into ascending order.
    if (static_cast<int>(set.size()) > NesPaletteColours) {
        std::stable_sort(set.begin(), set.end(),
                         [&](int x, int y) { return tile.nearest[x] > tile.nearest[y]; });
        set.resize(NesPaletteColours);
        std::sort(set.begin(), set.end());
    }
    return set;
}

ColourSet joined(const ColourSet &x, const ColourSet &y)
{
    ColourSet out;
    std::set_union(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(out));
    return out;
}

bool contains(const ColourSet &outer, const ColourSet &inner)
{
    return std::includes(outer.begin(), outer.end(), inner.begin(), inner.end());
}

// The need sets that are not part of another, largest first.
std::vector<ColourSet> largestSets(std::vector<ColourSet> sets)
{
    // Largest first, then in lexicographic order, so equal sets sit side by side for std::unique.
    // Any set contained in another comes after it.
    std::sort(sets.begin(), sets.end(), [](const ColourSet &x, const ColourSet &y) {
        return x.size() != y.size() ? x.size() > y.size() : x < y;
    });
    sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
    std::vector<ColourSet> kept;
    // A set contained in one already kept is dropped: any bin that holds the larger set also holds
    // it. An empty set, from a tile showing only the backdrop, stays only when it is the only set.
    for (const ColourSet &set : sets)
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const ColourSet &k) { return contains(k, set); }))
            kept.push_back(set);
    return kept;
}

// Each set into the first bin it still fits, opening bins as needed.
std::vector<ColourSet> firstFit(const std::vector<ColourSet> &sets)
{
    std::vector<ColourSet> bins;
    for (const ColourSet &set : sets) {
        // This greedy pass can open more bins than an exact packing would need.
        auto bin = std::find_if(bins.begin(), bins.end(), [&](const ColourSet &b) {
            return static_cast<int>(joined(b, set).size()) <= NesPaletteColours;
        });
        if (bin == bins.end())
            bins.push_back(set);
        else
            *bin = joined(*bin, set);
    }
    return bins;
}

// Backtracking over the sets in order. Each set is tried in every open bin whose union stays
// within three colours, then in a new bin while fewer than four are open. steps counts calls and
// stops the search past SearchSteps.
struct Search
{
    const std::vector<ColourSet> &sets;
    std::vector<ColourSet> bins;
    int steps = 0;

    bool place(std::size_t next)
    {
        if (next == sets.size())
            return true;
        if (++steps > SearchSteps)
            return false;
        for (std::size_t b = 0; b < bins.size(); ++b) {
            ColourSet both = joined(bins[b], sets[next]);
            if (static_cast<int>(both.size()) > NesPaletteColours)
                continue;
            // The bin takes the union, and the old bin waits in both. The swap back restores it
            // when the rest cannot be placed.
            std::swap(bins[b], both);
            if (place(next + 1))
                return true;
            std::swap(bins[b], both);
        }
        if (static_cast<int>(bins.size()) < NesPaletteCount) {
            bins.push_back(sets[next]);
            if (place(next + 1))
                return true;
            bins.pop_back();
        }
        return false;
    }
};

std::vector<ColourSet> pack(const std::vector<ColourSet> &needSets)
{
    const std::vector<ColourSet> sets = largestSets(needSets);
    std::vector<ColourSet> bins = firstFit(sets);
    // The search runs only when first fit needs more than four bins and the distinct sets are few
    // enough that four palettes could still hold them.
    if (static_cast<int>(bins.size()) <= NesPaletteCount ||
        static_cast<int>(sets.size()) > MostDistinctSets)
        return bins;
    Search search{sets, {}};
    // A failed search keeps the first-fit bins, more than four, so the plan does not fit.
    return search.place(0) ? search.bins : bins;
}

Palette paletteOf(const ColourSet &set)
{
    Palette palette;
    palette.count = static_cast<int>(set.size());
    std::copy(set.begin(), set.end(), palette.colours.begin());
    return palette;
}

// Palettes in the order of the first tile that shows each, so the same
// tiles always give the same palette numbers.
void orderByFirstTile(Plan &plan)
{
    std::vector<int> order;
    // Palettes are numbered by the first tile that uses them; palettes no tile uses are dropped.
    for (const int p : plan.paletteOf)
        if (std::find(order.begin(), order.end(), p) == order.end())
            order.push_back(p);
    std::vector<int> renumbered(plan.palettes.size(), 0);
    std::vector<Palette> palettes;
    for (const int p : order) {
        renumbered[p] = static_cast<int>(palettes.size());
        palettes.push_back(plan.palettes[p]);
    }
    for (int &p : plan.paletteOf)
        p = renumbered[p];
    // Within a palette, the colours are sorted, and slots past count are filled with the backdrop.
    for (Palette &palette : palettes) {
        const auto used = palette.colours.begin() + palette.count;
        std::sort(palette.colours.begin(), used);
        std::fill(used, palette.colours.end(), plan.backdrop);
    }
    plan.palettes = std::move(palettes);
}

Plan planWith(const std::vector<TileColours> &tiles, std::uint8_t backdrop)
{
    Plan plan;
    plan.backdrop = backdrop;
    std::vector<ColourSet> needSets;
    for (const TileColours &tile : tiles) {
        const ColourSet all = coloursOf(tile);
        // Distinct colours other than the backdrop; a tile with more than three is recorded with
        // that count even though needs() trims it.
        const int own = static_cast<int>(all.size()) -
                        (std::binary_search(all.begin(), all.end(), backdrop) ? 1 : 0);
        if (own > NesPaletteColours)
            plan.crowdedTiles.push_back({tile.tile, own});
        needSets.push_back(needs(tile, backdrop));
    }
    const std::vector<ColourSet> bins = pack(needSets);
    for (const ColourSet &bin : bins)
        plan.palettes.push_back(paletteOf(bin));
    // Every need set lies in some bin, since its largest superset was placed. The first bin that
    // contains it gives the tile's palette.
    for (const ColourSet &need : needSets) {
        const auto bin = std::find_if(bins.begin(), bins.end(),
                                      [&](const ColourSet &b) { return contains(b, need); });
        plan.paletteOf.push_back(static_cast<int>(bin - bins.begin()));
    }
    orderByFirstTile(plan);
    return plan;
}

// The colours most tiles hold first, then those of most pixels.
std::vector<std::uint8_t> backdropCandidates(const std::vector<TileColours> &tiles)
{
    std::array<int, MasterColours> tileCounts{};
    std::array<long, MasterColours> pixelCounts{};
    for (const TileColours &tile : tiles)
        for (int c = 0; c < MasterColours; ++c) {
            tileCounts[c] += tile.nearest[c] > 0 ? 1 : 0;
            pixelCounts[c] += tile.nearest[c];
        }
    std::vector<std::uint8_t> candidates;
    for (int c = 0; c < MasterColours; ++c)
        if (tileCounts[c] > 0)
            candidates.push_back(static_cast<std::uint8_t>(c));
    // Ties in both counts keep the lower colour number, because the sort is stable.
    std::stable_sort(candidates.begin(), candidates.end(), [&](int x, int y) {
        return tileCounts[x] != tileCounts[y] ? tileCounts[x] > tileCounts[y]
                                              : pixelCounts[x] > pixelCounts[y];
    });
    return candidates;
}

// How many pixels of a set of tiles are nearest each master colour: the
// palettes are weighed on these, which keeps merging fast however many
// true colours the tiles hold; each tile then picks its palette on its true
// colours.
using Histogram = std::array<long, MasterColours>;

// A palette with its error: the sum, over pixels, of each pixel's smallest delta E to the backdrop
// or a palette colour.
struct Fitted
{
    Palette palette;
    double error = 0;
};

Fitted bestPalette(const Histogram &histogram, std::uint8_t backdrop, ColourMatch &match)
{
    std::vector<int> present;
    for (int c = 0; c < MasterColours; ++c)
        if (histogram[c] > 0)
            present.push_back(c);
    std::vector<int> candidates;
    std::copy_if(present.begin(), present.end(), std::back_inserter(candidates),
                 [&](int c) { return c != backdrop; });
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](int x, int y) { return histogram[x] > histogram[y]; });
    // Only the ten most common colours besides the backdrop are tried. Trying every three of them
    // makes at most 120 palettes, and each is weighed over all colours present.
    if (static_cast<int>(candidates.size()) > FitCandidates)
        candidates.resize(FitCandidates);
    const int k = static_cast<int>(candidates.size());

    // The error of each colour present against the backdrop and each
    // candidate.
    std::vector<std::array<float, FitCandidates + 1>> errors;
    for (const int c : present) {
        std::array<float, FitCandidates + 1> row{};
        // Column 0 holds the error against the backdrop; column i + 1 holds the error against
        // candidate i.
        row[0] = match.between(c, backdrop);
        for (int i = 0; i < k; ++i)
            row[i + 1] = match.between(c, candidates[i]);
        errors.push_back(row);
    }
    // Each colour present is shown as the nearest of the backdrop and the chosen candidates,
    // weighted by its pixel count.
    const auto errorOf = [&](std::initializer_list<int> chosen) {
        double sum = 0;
        for (std::size_t n = 0; n < errors.size(); ++n) {
            float best = errors[n][0];
            for (const int i : chosen)
                best = std::min(best, errors[n][i + 1]);
            sum += static_cast<double>(best) * static_cast<double>(histogram[present[n]]);
        }
        return sum;
    };
    Fitted best{{}, std::numeric_limits<double>::max()};
    const auto consider = [&](std::initializer_list<int> chosen) {
        const double error = errorOf(chosen);
        // Only a strictly smaller error replaces the best, so among equal palettes the first tried
        // wins.
        if (error < best.error) {
            best.error = error;
            best.palette = Palette{};
            for (const int i : chosen)
                best.palette.colours[best.palette.count++] =
                    static_cast<std::uint8_t>(candidates[i]);
        }
    };
    if (k <= NesPaletteColours) {
        // With no candidates, the palette is empty and only the backdrop shows the tiles.
        if (k == 0)
            best = {{}, errorOf({})};
        else if (k == 1)
            consider({0});
        else if (k == 2)
            consider({0, 1});
        else
            consider({0, 1, 2});
    } else {
        for (int a = 0; a < k; ++a)
            for (int b = a + 1; b < k; ++b)
                for (int c = b + 1; c < k; ++c)
                    consider({a, b, c});
    }
    std::sort(best.palette.colours.begin(), best.palette.colours.begin() + best.palette.count);
    return best;
}

// Unlike bestPalette(), this weighs the tile's true RGB pixels, not their nearest master colours.
double tileError(const TileColours &tile, const Palette &palette, std::uint8_t backdrop,
                 ColourMatch &match)
{
    double sum = 0;
    for (const auto &[rgb, count] : tile.pixels) {
        float best = match.error(rgb, backdrop);
        for (int i = 0; i < palette.count; ++i)
            best = std::min(best, match.error(rgb, palette.colours[i]));
        sum += static_cast<double>(best) * count;
    }
    return sum;
}

Histogram histogramOf(const std::vector<TileColours> &tiles, const std::vector<int> &members)
{
    Histogram histogram{};
    for (const int t : members)
        for (int c = 0; c < MasterColours; ++c)
            histogram[c] += tiles[t].nearest[c];
    return histogram;
}

void add(Histogram &to, const Histogram &from)
{
    for (int c = 0; c < MasterColours; ++c)
        to[c] += from[c];
}

struct Group
{
    std::vector<int> members;
    Histogram histogram;
    Fitted fitted;
};

// Merges the two groups whose merge adds the least error until four
// remain; the cost of each pair is kept and only the merged group's
// pairs are weighed again.
void mergeGroups(std::vector<Group> &groups, std::uint8_t backdrop, ColourMatch &match)
{
    const auto mergedCost = [&](const Group &x, const Group &y) {
        Histogram both = x.histogram;
        add(both, y.histogram);
        return bestPalette(both, backdrop, match).error - x.fitted.error - y.fitted.error;
    };
    const std::size_t n = groups.size();
    // Only cost[i][j] with i < j is filled: the extra error of merging groups i and j.
    std::vector<std::vector<double>> cost(n, std::vector<double>(n, 0));
    std::vector<bool> alive(n, true);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            cost[i][j] = mergedCost(groups[i], groups[j]);
    // Each round merges one pair, so n groups take n - 4 rounds. For example, six groups take two
    // rounds.
    for (std::size_t left = n; left > static_cast<std::size_t>(NesPaletteCount); --left) {
        std::size_t bi = 0;
        std::size_t bj = 0;
        double least = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i + 1; alive[i] && j < n; ++j)
                if (alive[j] && cost[i][j] < least) {
                    least = cost[i][j];
                    bi = i;
                    bj = j;
                }
        Group &kept = groups[bi];
        kept.members.insert(kept.members.end(), groups[bj].members.begin(),
                            groups[bj].members.end());
        add(kept.histogram, groups[bj].histogram);
        kept.fitted = bestPalette(kept.histogram, backdrop, match);
        // The merged group is only marked dead and left in place; its members were copied into the
        // kept group.
        alive[bj] = false;
        // Only pairs with the kept group change cost; the other pairs keep theirs.
        for (std::size_t o = 0; o < n; ++o)
            if (alive[o] && o != bi)
                cost[std::min(o, bi)][std::max(o, bi)] = mergedCost(kept, groups[o]);
    }
    std::vector<Group> remaining;
    for (std::size_t i = 0; i < n; ++i)
        if (alive[i])
            remaining.push_back(std::move(groups[i]));
    groups = std::move(remaining);
}

// Each tile to the palette that shows it best, each palette the colours
// that show its tiles best, until no tile moves.
void refine(Plan &plan, const std::vector<TileColours> &tiles, ColourMatch &match)
{
    for (int round = 0; round < FitRounds; ++round) {
        bool moved = false;
        for (std::size_t t = 0; t < tiles.size(); ++t) {
            int best = plan.paletteOf[t];
            // A tile starts at its own palette and moves only for a strictly smaller error, so
            // ties never move it.
            double least = tileError(tiles[t], plan.palettes[best], plan.backdrop, match);
            for (int p = 0; p < static_cast<int>(plan.palettes.size()); ++p) {
                const double error = tileError(tiles[t], plan.palettes[p], plan.backdrop, match);
                if (error < least) {
                    least = error;
                    best = p;
                }
            }
            moved = moved || best != plan.paletteOf[t];
            plan.paletteOf[t] = best;
        }
        // The first round always refits the palettes, even if no tile moved, because the merged
        // palettes were fitted on master colours, not on the tiles' true colours.
        if (!moved && round > 0)
            return;
        for (int p = 0; p < static_cast<int>(plan.palettes.size()); ++p) {
            std::vector<int> members;
            for (std::size_t t = 0; t < tiles.size(); ++t)
                if (plan.paletteOf[t] == p)
                    members.push_back(static_cast<int>(t));
            // A palette left with no tiles keeps its colours.
            if (!members.empty())
                plan.palettes[p] =
                    bestPalette(histogramOf(tiles, members), plan.backdrop, match).palette;
        }
    }
}

} // namespace

bool Palette::holds(int colour) const
{
    return std::find(colours.begin(), colours.begin() + count, colour) != colours.begin() + count;
}

bool Plan::fits() const
{
    // A plan with a crowded tile never fits, whatever its palette count.
    return crowdedTiles.empty() && static_cast<int>(palettes.size()) <= NesPaletteCount;
}

// The tile numbers, not positions, whose palette number is four or more. Palettes are numbered by
// first use, so these are the tiles whose palette first appears after four others.
std::vector<int> Plan::tilesPastLastPalette(const std::vector<TileColours> &tiles) const
{
    std::vector<int> past;
    for (std::size_t t = 0; t < tiles.size(); ++t)
        if (paletteOf[t] >= NesPaletteCount)
            past.push_back(tiles[t].tile);
    return past;
}

Plan plan(const std::vector<TileColours> &tiles)
{
    // Each colour the tiles hold is tried as the backdrop, most widely held first. Without a
    // fitting one, the most widely held is kept. Tiles with no pixels at all get black.
    const std::vector<std::uint8_t> candidates = backdropCandidates(tiles);
    if (candidates.empty())
        return planWith(tiles, DefaultBackdrop);
    for (const std::uint8_t backdrop : candidates) {
        Plan tried = planWith(tiles, backdrop);
        if (tried.fits())
            return tried;
    }
    return planWith(tiles, candidates.front());
}

Plan fit(const std::vector<TileColours> &tiles, ColourMatch &match)
{
    Plan exact = plan(tiles);
    if (exact.fits())
        return exact;
    // One group per exact palette; every tile is in exactly one group.
    std::vector<Group> groups(exact.palettes.size());
    for (std::size_t t = 0; t < tiles.size(); ++t)
        groups[exact.paletteOf[t]].members.push_back(static_cast<int>(t));
    for (Group &group : groups) {
        group.histogram = histogramOf(tiles, group.members);
        group.fitted = bestPalette(group.histogram, exact.backdrop, match);
    }
    // With four palettes or fewer, the exact plan failed only because of crowded tiles, so no
    // groups are merged, but the palettes are still refitted.
    if (groups.size() > static_cast<std::size_t>(NesPaletteCount))
        mergeGroups(groups, exact.backdrop, match);

    // crowdedTiles stays empty here, so the fitted plan fits whenever at most four palettes
    // remain.
    Plan fitted;
    fitted.backdrop = exact.backdrop;
    fitted.paletteOf.assign(tiles.size(), 0);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        fitted.palettes.push_back(groups[g].fitted.palette);
        for (const int t : groups[g].members)
            fitted.paletteOf[t] = static_cast<int>(g);
    }
    refine(fitted, tiles, match);
    orderByFirstTile(fitted);
    return fitted;
}

// The palette entry, 0 to 3, for a pixel. For example, with palette {0x01, 0x11, 0x21} and nearest
// colour 0x11, the entry is 2. A nearest colour outside the palette goes to whichever of the
// backdrop and the palette colours is closest to its true RGB, and ties go to the backdrop.
std::uint8_t entryFor(const Plan &plan, int palette, std::uint8_t nearest, QRgb rgb,
                      ColourMatch &match)
{
    if (nearest == plan.backdrop)
        return 0;
    const Palette &shown = plan.palettes[palette];
    for (int i = 0; i < shown.count; ++i)
        if (shown.colours[i] == nearest)
            return static_cast<std::uint8_t>(i + 1);
    std::uint8_t best = 0;
    float least = match.error(rgb, plan.backdrop);
    for (int i = 0; i < shown.count; ++i) {
        const float error = match.error(rgb, shown.colours[i]);
        if (error < least) {
            least = error;
            best = static_cast<std::uint8_t>(i + 1);
        }
    }
    return best;
}

} // namespace Machine::NesPalettes
