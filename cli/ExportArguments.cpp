// SPDX-License-Identifier: MIT
#include "cli/ExportArguments.h"

#include "cli/AssemblerDialects.h"
#include "cli/SymbolNames.h"
#include "core/render/TileGeometry.h"

#include <QList>

#include <optional>

namespace ExportArguments {

namespace {

// The only two words --order accepts, compared exactly, so "Rows" or "COLUMNS" is refused.
const QString Rows = QStringLiteral("rows");
const QString Columns = QStringLiteral("columns");

// count whole numbers split by separator, each at least lowest.
std::optional<QList<int>> numbers(const QString &text, QChar separator, int count, int lowest)
{
    // The part count must match exactly: "1,2,3" for a count of 4 fails, and so does "1,2,3,4,"
    // because the trailing separator makes a fifth, empty part.
    const QStringList parts = text.split(separator);
    if (parts.size() != count)
        return std::nullopt;
    QList<int> values;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        // The extra checks refuse parts with surrounding spaces or a leading plus, such as " 3" or
        // "+3", which toInt would otherwise take; an empty part from "1,,3,4" fails because toInt
        // leaves ok false.
        if (!ok || value < lowest || part.trimmed() != part || part.startsWith(QLatin1Char('+')))
            return std::nullopt;
        values.append(value);
    }
    return values;
}

// The layout options given that the kind of data does not take: "--region
// and --rle".
QStringList notTaken(const Given &given, const Formats::DataKind &kind)
{
    // Each entry pairs whether the option was given with the layout it needs and its flag name;
    // this order is the order the names take in the message.
    const std::pair<bool, std::pair<Formats::Layout, QString>> layouts[] = {
        {!given.region.isEmpty(), {Formats::Layout::Region, QStringLiteral("--region")}},
        {!given.screens.isEmpty(), {Formats::Layout::Screens, QStringLiteral("--screens")}},
        {!given.order.isEmpty(), {Formats::Layout::Order, QStringLiteral("--order")}},
        {!given.offset.isEmpty(), {Formats::Layout::Offset, QStringLiteral("--offset")}},
        {given.rle, {Formats::Layout::Rle, QStringLiteral("--rle")}},
    };
    QStringList names;
    // The list is empty when every given layout option suits the kind.
    for (const auto &[isGiven, layout] : layouts)
        if (isGiven && !kind.takes(layout.first))
            names.append(layout.second);
    return names;
}

} // namespace

// Checks run in a fixed order and the first failure is returned, so one message names one problem;
// fields whose option is absent keep their ExportOptions defaults.
Outcome<ExportOptions> read(const Given &given)
{
    ExportOptions options;
    // given.format is used without a test, so callers must set it.
    const Formats::Format &format = *given.format;
    const Formats::DataKind *kind = Formats::dataKind(given.data);
    // dataKind gives null for a name it does not know, and that becomes a usage error listing the
    // accepted names.
    if (!kind)
        return Failure::usage(QStringLiteral("--data takes %1, not '%2'")
                                  .arg(Formats::dataNames(), given.data));
    // The kind for an empty name is the one used when --data is absent; any other kind needs a
    // format that takes game data.
    if (kind != Formats::dataKind(QString()) && !format.takes(Formats::Option::GameData))
        return Failure::usage(QStringLiteral("--data %1 belongs to --format %2")
                                  .arg(kind->name, Formats::gameDataNames()));
    // This runs before any option's own value is parsed, so a misplaced --region is reported even
    // when its value is also bad; "do" or "does" agrees with the count, as in "--region and --rle
    // do not apply".
    if (const QStringList others = notTaken(given, *kind); !others.isEmpty())
        return Failure::usage(QStringLiteral("%1 %2 not apply to --data %3")
                                  .arg(others.join(QStringLiteral(" and ")),
                                       others.size() > 1 ? QStringLiteral("do")
                                                         : QStringLiteral("does"),
                                       kind->name));
    // The kind's own name is stored rather than given.data, so an empty --data still records the
    // name of the kind it stands for.
    options.data = kind->name;
    if (!given.dialect.isEmpty()) {
        // The format is checked before the value, so an unknown dialect given with a format that
        // takes none reports the format.
        if (!format.takes(Formats::Option::Dialect))
            return Failure::usage(QStringLiteral("--dialect belongs to --format asm"));
        if (!AssemblerDialects::names().contains(given.dialect))
            return Failure::usage(
                QStringLiteral("--dialect takes %1, not '%2'")
                    .arg(AssemblerDialects::names().join(QStringLiteral(", ")), given.dialect));
        options.dialect = given.dialect;
    }
    if (!given.symbol.isEmpty()) {
        if (!format.takes(Formats::Option::Symbol))
            return Failure::usage(QStringLiteral("--symbol belongs to --format asm and c"));
        // problemWith returns an empty string when the symbol is acceptable; its message is passed
        // on unchanged.
        const QString problem = SymbolNames::problemWith(given.symbol);
        if (!problem.isEmpty())
            return Failure::usage(problem);
        options.symbol = given.symbol;
    }
    if (!given.order.isEmpty()) {
        if (given.order != Rows && given.order != Columns)
            return Failure::usage(
                QStringLiteral("--order takes rows or columns, not '%1'").arg(given.order));
        options.order =
            given.order == Columns ? ExportOptions::Order::Columns : ExportOptions::Order::Rows;
    }
    if (!given.region.isEmpty()) {
        // For example "2,3,10,5" becomes QRect(2,3,10,5), while "2,3,0,5" is refused; X and Y may
        // be 0, but W and H must be at least 1. The region is not compared with the map's size
        // here.
        const std::optional<QList<int>> value = numbers(given.region, QLatin1Char(','), 4, 0);
        if (!value || value->at(2) < 1 || value->at(3) < 1)
            return Failure::usage(
                QStringLiteral("--region takes X,Y,W,H (cells, W and H at least 1), not '%1'")
                    .arg(given.region));
        options.region = QRect(value->at(0), value->at(1), value->at(2), value->at(3));
    }
    if (!given.screens.isEmpty()) {
        // The separator is a lowercase x, so "16X12" is refused; a lowest of 1 refuses "0x4", and
        // each side is capped by the grid's column and row counts.
        const std::optional<QList<int>> value = numbers(given.screens, QLatin1Char('x'), 2, 1);
        if (!value || value->at(0) > Tiles::GridColumns || value->at(1) > Tiles::GridRows)
            return Failure::usage(
                QStringLiteral("--screens takes WxH (1..256 x 1..128 cells), not '%1'")
                    .arg(given.screens));
        options.screens = QSize(value->at(0), value->at(1));
        // Formats with screenFiles write one file per screen, which standard output cannot hold.
        if (given.toStandardOutput && format.screenFiles)
            return Failure::usage(
                QStringLiteral("--screens writes one %1 file per screen: give -o a file name, "
                               "not -")
                    .arg(format.name));
    }
    if (!given.offset.isEmpty()) {
        bool ok = false;
        // The accepted range is symmetric, from -(TileCount - 1) to TileCount - 1.
        options.offset = given.offset.toInt(&ok);
        if (!ok || options.offset < -(Tiles::TileCount - 1) ||
            options.offset > Tiles::TileCount - 1)
            return Failure::usage(
                QStringLiteral("--offset takes a whole number from -255 to 255, not '%1'")
                    .arg(given.offset));
    }
    // This is checked after --offset, so a bad offset is reported before a stray --wrap.
    if (given.wrap && given.offset.isEmpty())
        return Failure::usage(QStringLiteral("--wrap belongs to --offset"));
    options.wrap = given.wrap;
    // notTaken has already checked --rle against the data kind; this checks it against the format.
    if (given.rle && !format.takes(Formats::Option::Rle))
        return Failure::usage(
            QStringLiteral("--rle packs bin, asm and c, not %1").arg(format.name));
    options.rle = given.rle;
    return options;
}

} // namespace ExportArguments
