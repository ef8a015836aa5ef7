// SPDX-License-Identifier: MIT
// Exports judged by the toolchains that read them: every assembler Debian
// packages assembles each dialect, gcc, g++ and SDCC compile the C (the
// game data's tables and their constants too), and the
// bytes they make equal --format bin of the same options. The decoders of
// packed data run as they ship: the C one compiled by each compiler, the
// 6502 one assembled by ca65 and run in sim65.
#include "cli/SymbolNames.h"
#include "core/gamedata/GameDataFile.h"
#include "tests/cli/CliSupport.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using CliSupport::cli;

namespace {

// Folder of the shipped decoders, fixed when the test is built. gcc takes it as an include path
// for tesselwick_unrle.h and compiles tesselwick_unrle.c from it. decoder6502 copies
// tesselwick_unrle.s out of it.
const QString DecoderFolder = QStringLiteral(TESSELWICK_DECODERS);

// The full map: stretches of one tile and stretches of scattered tiles, so
// that packing meets both; the seed is printed with a failure.
QByteArray fullMap(quint32 seed)
{
    // Seeded, so one seed always gives the same map. Setting TESSELWICK_SEED to the printed seed
    // rebuilds the very map of a failed run.
    QRandomGenerator random(seed);
    std::vector<int> cells;
    // Fills at least 256 * 128 = 32768 cells. The last stretch may run past that; the lambda below
    // only reads indexes under 32768, so those extra cells are never used.
    while (cells.size() < 256u * 128u) {
        const int tile = random.bounded(256);
        // One draw in four (bounded(4) == 0) gives a run of 1 to 200 cells of one tile; the others
        // give a single cell. A draw of 0 and then 49 gives 50 equal cells, which packing can
        // shrink; the single cells make scattered stretches it cannot.
        const int length = random.bounded(4) == 0 ? 1 + random.bounded(200) : 1;
        cells.insert(cells.end(), static_cast<std::size_t>(length), tile);
    }
    // The lambda reads the cells row by row, 256 to a row. Column 3 of row 2 reads cell 2 * 256 +
    // 3 = 515.
    return CliSupport::mapFile(0xFE, 0x4F, 255, 127, 256, 128, [&](int column, int row) {
        return cells[static_cast<std::size_t>(row * 256 + column)];
    });
}

// Each set of options is tried for every toolchain with both map sizes (see addMapRows). The empty
// set is the plain export; the last set joins screens, column order, packing, --offset 7 and
// --wrap in one export.
const QList<QStringList> LayoutOptions = {
    {},
    {QStringLiteral("--order"), QStringLiteral("columns")},
    {QStringLiteral("--screens"), QStringLiteral("40x25")},
    {QStringLiteral("--rle")},
    {QStringLiteral("--screens"), QStringLiteral("40x25"), QStringLiteral("--order"),
     QStringLiteral("columns"), QStringLiteral("--rle"), QStringLiteral("--offset"),
     QStringLiteral("7"), QStringLiteral("--wrap")},
};

// Runs a program in folder; on failure the verdict names it with its output.
bool runs(const QString &folder, const QString &program, const QStringList &arguments,
          QByteArray *out = nullptr)
{
    // The result carries the exit code and the captured standard output and error of the program,
    // run in folder.
    const CliSupport::Run run = CliSupport::run(program, arguments, folder);
    // Any exit code but 0 is a failure. The warning logs the command, its code and both outputs,
    // so the QVERIFY that gets false shows why in the log.
    if (run.exitCode != 0) {
        qWarning("%s %s failed (%d):\n%s%s", qPrintable(program),
                 qPrintable(arguments.join(QLatin1Char(' '))), run.exitCode, run.out.constData(),
                 run.err.constData());
        return false;
    }
    // out is optional, and it is only written on success.
    if (out)
        *out = run.out;
    return true;
}

// The first size bytes of a linked SDCC/sdas program placed at 0: the
// exported data, as makebin writes the linker's Intel hex out.
bool linkedBytes(const QString &folder, const QString &linker, const QStringList &objects,
                 qsizetype size, QByteArray *bytes)
{
    // The linker writes Intel hex to linked.ihx from the objects; makebin then makes linked.bin, a
    // 65536-byte image, from it. If either step fails the result is false and bytes is left as it
    // was. Objects are linked in the order given.
    if (!runs(folder, linker, QStringList{QStringLiteral("-i"), QStringLiteral("linked.ihx")} + objects) ||
        !runs(folder, QStringLiteral("makebin"),
              {QStringLiteral("-s"), QStringLiteral("65536"), QStringLiteral("linked.ihx"),
               QStringLiteral("linked.bin")}))
        return false;
    *bytes = TestFiles::readAll(QDir(folder).filePath(QStringLiteral("linked.bin"))).left(size);
    // left(size) keeps the data and drops the rest of the 64 KiB image. If size is larger than the
    // file, the whole file is kept.
    return true;
}

// Assembles m.asm in folder with the toolchain and gives the bytes it makes.
bool assemble(const QString &toolchain, const QString &folder, qsizetype size, QByteArray *bytes)
{
    // Every toolchain but the two sdas ones writes here. It is read back once at the end.
    const QString out = QStringLiteral("out.bin");
    bool ok = false;
    // ca65 needs ld65 and a configuration. raw.cfg makes one area at $0000 of 64 KiB, written to
    // the output file, and loads CODE there. The bytes come out flat from address 0.
    if (toolchain == QStringLiteral("ca65")) {
        TestFiles::write(QDir(folder).filePath(QStringLiteral("raw.cfg")),
                         "MEMORY { ALL: start = $0000, size = $10000, file = %O; }\n"
                         "SEGMENTS { CODE: load = ALL, type = ro; }\n");
        // && stops at the first step that fails, so ld65 never runs on a missing level.o.
        ok = runs(folder, QStringLiteral("ca65"),
                  {QStringLiteral("level.asm"), QStringLiteral("-o"), QStringLiteral("level.o")}) &&
             runs(folder, QStringLiteral("ld65"),
                  {QStringLiteral("-C"), QStringLiteral("raw.cfg"), QStringLiteral("-o"), out,
                   QStringLiteral("level.o")});
    } else if (toolchain == QStringLiteral("64tass")) {
        // 64tass, acme and dasm (-f3) are each asked for plain bytes without a load address, so
        // out.bin can be compared with bin byte for byte.
        ok = runs(folder, QStringLiteral("64tass"),
                  {QStringLiteral("--quiet"), QStringLiteral("--nostart"), QStringLiteral("-o"),
                   out, QStringLiteral("level.asm")});
    } else if (toolchain == QStringLiteral("acme")) {
        ok = runs(folder, QStringLiteral("acme"),
                  {QStringLiteral("-f"), QStringLiteral("plain"), QStringLiteral("-o"), out,
                   QStringLiteral("level.asm")});
    } else if (toolchain == QStringLiteral("dasm")) {
        // dasm takes the output name joined to -o, with no space.
        ok = runs(folder, QStringLiteral("dasm"),
                  {QStringLiteral("level.asm"), QStringLiteral("-o") + out, QStringLiteral("-f3")});
    } else if (toolchain == QStringLiteral("xa")) {
        ok = runs(folder, QStringLiteral("xa"), {QStringLiteral("-o"), out, QStringLiteral("level.asm")});
    } else if (toolchain == QStringLiteral("pasmo")) {
        // pasmo takes its source and its output as plain arguments, in that order.
        ok = runs(folder, QStringLiteral("pasmo"), {QStringLiteral("level.asm"), out});
    } else if (toolchain == QStringLiteral("z80asm")) {
        ok = runs(folder, QStringLiteral("z80asm"),
                  {QStringLiteral("-o"), out, QStringLiteral("level.asm")});
    } else if (toolchain == QStringLiteral("sdasz80") || toolchain == QStringLiteral("sdasgb")) {
        // sdasz80 pairs with sdldz80, and sdasgb with sdldgb. This branch returns at once: its
        // bytes come from linkedBytes, cut to size, and never from out.bin.
        const QString linker = toolchain == QStringLiteral("sdasz80") ? QStringLiteral("sdldz80")
                                                                       : QStringLiteral("sdldgb");
        return runs(folder, toolchain,
                    {QStringLiteral("-o"), QStringLiteral("level.rel"), QStringLiteral("level.asm")}) &&
               linkedBytes(folder, linker, {QStringLiteral("level.rel")}, size, bytes);
    }
    // A toolchain that no branch names leaves ok false, so the call fails and bytes stays
    // untouched.
    if (ok)
        *bytes = TestFiles::readAll(QDir(folder).filePath(out));
    return ok;
}

// The lists of names that C libraries keep for themselves; the others are
// the assemblers'.
const QStringList LibraryLists = {QStringLiteral("c"), QStringLiteral("posix"),
                                  QStringLiteral("cc65"), QStringLiteral("sdcc")};

// The names on the assemblers' lists, or on every list, once and in lower
// case as the lists are compared; a name that starts with an underscore
// loses it instead.
QStringList reservedNames(bool libraries)
{
    // reservedByToolchain maps the name of each list to its names; the keys of LibraryLists are
    // skipped unless libraries is true.
    QStringList names;
    const QMap<QString, QStringList> &lists = SymbolNames::reservedByToolchain();
    // A QMap is walked in key order, so the names come out the same way on every run before they
    // are sorted.
    for (auto list = lists.begin(); list != lists.end(); ++list)
        if (libraries || !LibraryLists.contains(list.key()))
            for (const QString &name : list.value())
                if (!name.startsWith(QLatin1Char('_')))
                    names.append(name.toLower());
    // Sorting gives a fixed order, which the file names, includes and expected bytes of the
    // callers all follow. removeDuplicates then drops a name that two lists share, or two
    // spellings that become one in lower case, so no map file is linked twice.
    names.sort();
    names.removeDuplicates();
    return names;
}

// How a dialect's program names its CPU and origin, includes a file and
// writes the address of a label: for a file that includes many exports.
struct IncludingProgram
{
    // The value given to --dialect. It is not always the toolchain's name: pasmo and z80asm both
    // take z80, and both sdas assemblers take sdas.
    QString dialect;
    // Text put before any include. It is empty for sdas, whose program starts right away.
    QByteArray start;
    // A line whose %1 is replaced by the path of the file to include.
    QByteArray include;
    // A line whose %1 is replaced by a label, giving its address as a 16-bit word. For sdas it is
    // written as _%1, whereas constant takes the name as it is.
    QByteArray address;
    // A 16-bit word of a constant's value.
    QByteArray constant;
};

// Built once on first use. The keys are the toolchain names that assemble knows, and keys() lists
// them sorted, which sets the row order of the tests that read this map.
const QMap<QString, IncludingProgram> &includingPrograms()
{
    // The acme start also defines tesselwick_included = 1 before anything is included, as
    // includedAfterCode's acme program does.
    static const QMap<QString, IncludingProgram> programs = {
        {QStringLiteral("ca65"),
         {QStringLiteral("ca65"), ".setcpu \"65816\"\n", ".include \"%1\"\n", ".word %1\n",
          ".word %1\n"}},
        {QStringLiteral("64tass"),
         {QStringLiteral("64tass"), ".cpu \"65816\"\n* = $0000\n", ".include \"%1\"\n",
          ".word %1\n", ".word %1\n"}},
        {QStringLiteral("acme"),
         {QStringLiteral("acme"), "!cpu 65816\n* = $0000\ntesselwick_included = 1\n",
          "!source \"%1\"\n", "!word %1\n", "!word %1\n"}},
        {QStringLiteral("dasm"),
         {QStringLiteral("dasm"), "    processor 6502\n    org $0000\n", "    include \"%1\"\n",
          "    .word %1\n", "    .word %1\n"}},
        {QStringLiteral("xa"),
         {QStringLiteral("xa"), "*=$0000\n", "#include \"%1\"\n", ".word %1\n", ".word %1\n"}},
        {QStringLiteral("pasmo"),
         {QStringLiteral("z80"), "    org 0\n", "    include \"%1\"\n", "    defw %1\n",
          "    defw %1\n"}},
        {QStringLiteral("z80asm"),
         {QStringLiteral("z80"), "    org 0\n", "    include \"%1\"\n", "    defw %1\n",
          "    defw %1\n"}},
        {QStringLiteral("sdasz80"),
         {QStringLiteral("sdas"), {}, "    .include \"%1\"\n", "    .dw _%1\n", "    .dw %1\n"}},
        {QStringLiteral("sdasgb"),
         {QStringLiteral("sdas"), {}, "    .include \"%1\"\n", "    .dw _%1\n", "    .dw %1\n"}},
    };
    return programs;
}

// The game data's exports: the data and its layout options.
struct GameDataExport
{
    // The text of the test row; options is what is passed to export.
    const char *name;
    QStringList options;
};

// Five exports, each paired with every toolchain in gameDataAssembled_data and
// gameDataCompiled_data.
const QList<GameDataExport> &gameDataExports()
{
    // Two of the rows narrow the map with --region and split it into 8x5 screens. One of them also
    // packs the cells with --rle in column order, so the data exports meet the layout options too.
    static const QList<GameDataExport> exports = {
        {"attributes", {QStringLiteral("--data"), QStringLiteral("attributes")}},
        {"cell attributes", {QStringLiteral("--data"), QStringLiteral("cell-attributes")}},
        {"cell attributes, region, screens, packed",
         {QStringLiteral("--data"), QStringLiteral("cell-attributes"), QStringLiteral("--region"),
          QStringLiteral("3,2,30,15"), QStringLiteral("--screens"), QStringLiteral("8x5"),
          QStringLiteral("--order"), QStringLiteral("columns"), QStringLiteral("--rle")}},
        {"objects", {QStringLiteral("--data"), QStringLiteral("objects")}},
        {"objects, region, screens",
         {QStringLiteral("--data"), QStringLiteral("objects"), QStringLiteral("--region"),
          QStringLiteral("3,2,30,15"), QStringLiteral("--screens"), QStringLiteral("8x5")}},
    };
    return exports;
}

// The constants of an export of data of the game data sample: each flag's
// bit, or each kind's id and record size.
QList<std::pair<QByteArray, int>> gameDataConstants(const QStringList &options)
{
    // The names and numbers come from a sample made here with 0, 0 as its last arguments, not from
    // the file exportGameData writes. The test passes only if they match what the export declares.
    const GameData data = CliSupport::scatteredGameData(39, 19, 0, 0);
    QList<std::pair<QByteArray, int>> constants;
    // contains matches a whole entry, so this is true for --data objects. Each kind gives two
    // constants: its id, and its record size of 5 plus one per property, e.g. 8 for a kind with
    // three properties.
    if (options.contains(QStringLiteral("objects"))) {
        for (const ObjectKind &kind : data.kinds) {
            constants.append({"level_" + kind.name.toUtf8() + "_id", kind.id});
            constants.append({"level_" + kind.name.toUtf8() + "_size",
                              5 + int(kind.properties.size())});
        }
        return constants;
    }
    // Every other export gets one constant per flag, with the flag's bit as its value: the flag of
    // bit 3 gets 1 << 3 = 8.
    for (int bit = 0; bit < GameRules::FlagCount; ++bit)
        constants.append({"level_" + data.flagNames[std::size_t(bit)].toUtf8(), 1 << bit});
    return constants;
}

struct Exported
{
    // The bytes of the same export as bin, written to standard output.
    QByteArray bin;
    // The same layout without --rle.
    QByteArray unpackedBin;
    // How many blocks the export holds: the screen count with --screens, otherwise 1.
    int blocks = 1;
};

} // namespace

// Each test row runs in a fresh temporary folder made by init. The seed and the full map are made
// once, in initTestCase, and shared by all rows.
class TestCliToolchains : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test: picks the seed and builds the full map.
    void initTestCase();
    // Runs before every row of every test.
    void init();

    // QtTest calls each _data function before its test, to make the rows whose columns the test
    // fetches.
    void assemblers_data();
    void assemblers();
    void cCompilers_data();
    void cCompilers();
    void decoder6502_data();
    void decoder6502();
    void reservedNamesAssemble_data();
    void reservedNamesAssemble();
    void reservedNamesCompile_data();
    void reservedNamesCompile();
    void includedAfterCode_data();
    void includedAfterCode();
    void gameDataAssembled_data();
    void gameDataAssembled();
    void gameDataCompiled_data();
    void gameDataCompiled();
    void machineDataAssembles_data();
    void machineDataAssembles();
    void machineDataCompiles_data();
    void machineDataCompiles();

private:
    // Exports one map under each of names into folder/out with the format
    // options; gives the bytes of one export.
    void exportReservedNames(const QString &folder, const QStringList &names,
                             const QStringList &format, QByteArray *bytes);
    // Adds the toolchain, full and options columns and a row for each toolchain, map size and
    // layout option set.
    void addMapRows(const QStringList &toolchains);
    // Writes the map as level.map and exports it with the layout options (and
    // formatOptions) as format, and as bin with and without --rle.
    void exportMap(const QByteArray &map, const QStringList &format, const QStringList &options,
                   Exported *exported);
    // Writes level.map (39 x 19) with its game data beside it and exports
    // it with the options as format; gives the bytes of the same as bin.
    void exportGameData(const QStringList &format, const QStringList &options, QByteArray *bin);
    // A name inside this row's folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    quint32 m_seed = 0;
    // The 256 x 128 map of fullMap. exportMap recognises it by comparing bytes.
    QByteArray m_full;
    // Replaced in init for every row. The old folder goes away when its QTemporaryDir is
    // destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The C export under every reserved name, made once for all compilers.
    std::unique_ptr<QTemporaryDir> m_cNames;
    // The bin of the one small map that every reserved name stands for.
    QByteArray m_cNamesBytes;
};

void TestCliToolchains::initTestCase()
{
    // A seed in the environment is reused; otherwise a fresh random one is drawn. Text that is not
    // a number reads as 0.
    m_seed = qEnvironmentVariableIsSet("TESSELWICK_SEED")
                 ? qEnvironmentVariable("TESSELWICK_SEED").toUInt()
                 : QRandomGenerator::global()->generate();
    qInfo("seed %u (TESSELWICK_SEED=%u repeats this run)", m_seed, m_seed);
    // Built once and shared by every row that uses the full map.
    m_full = fullMap(m_seed);
}

void TestCliToolchains::init()
{
    // A new folder for each row, so no file of an earlier row is ever read.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestCliToolchains::addMapRows(const QStringList &toolchains)
{
    // Two sizes times five option sets make ten rows per toolchain: nine assemblers give 90 rows,
    // and the six C toolchains give 60.
    QTest::addColumn<QString>("toolchain");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QStringList>("options");
    for (const QString &toolchain : toolchains)
        for (const bool full : {true, false})
            for (const QStringList &options : LayoutOptions)
                QTest::addRow("%s, %s%s%s", qPrintable(toolchain), full ? "256 x 128" : "39 x 19",
                              options.isEmpty() ? "" : ", ",
                              qPrintable(options.join(QLatin1Char(' '))))
                    << toolchain << full << options;
}

void TestCliToolchains::exportMap(const QByteArray &map, const QStringList &format,
                                  const QStringList &options, Exported *exported)
{
    // Both exports below read this file and run in this folder.
    TestFiles::write(path(QStringLiteral("level.map")), map);
    const QStringList base = {QStringLiteral("export"), QStringLiteral("level.map"),
                              QStringLiteral("-f")};
    // The format's file goes where export puts it without -o: the tests then read level.asm, or
    // level.c and level.h, from this folder.
    CliSupport::Run run = cli(base + format + options, m_dir->path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // -o - sends bin to standard output, so its bytes come straight back in run.out.
    run = cli(base + QStringList{QStringLiteral("bin"), QStringLiteral("-o"), QStringLiteral("-")} +
                  options,
              m_dir->path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    exported->bin = run.out;
    // Without --rle the packed and unpacked bytes are the same export.
    exported->unpackedBin = run.out;
    if (options.contains(QStringLiteral("--rle"))) {
        // Only --rle is dropped, so the unpacked bytes keep the screens, order, offset and wrap of
        // the packed ones.
        QStringList unpacked = options;
        unpacked.removeAll(QStringLiteral("--rle"));
        run = cli(base +
                      QStringList{QStringLiteral("bin"), QStringLiteral("-o"), QStringLiteral("-")} +
                      unpacked,
                  m_dir->path());
        QVERIFY2(run.exitCode == 0, run.err.constData());
        exported->unpackedBin = run.out;
    }
    // The block count is the screens across times the screens down, each rounded up. The full map
    // in 40x25 gives (256 + 39) / 40 = 7 across and (128 + 24) / 25 = 6 down, so 42 blocks; 39 x
    // 19 in 40x25 gives 1.
    const int screenIndex = static_cast<int>(options.indexOf(QStringLiteral("--screens")));
    if (screenIndex >= 0) {
        const QStringList screen = options[screenIndex + 1].split(QLatin1Char('x'));
        // Only two sizes are told apart: any map that is not m_full counts as 39 x 19. That holds
        // for every row that passes --screens here.
        const int width = map == m_full ? 256 : 39;
        const int height = map == m_full ? 128 : 19;
        exported->blocks = ((width + screen[0].toInt() - 1) / screen[0].toInt()) *
                           ((height + screen[1].toInt() - 1) / screen[1].toInt());
    }
}

void TestCliToolchains::assemblers_data()
{
    // Nine assemblers, each with ten rows from addMapRows.
    addMapRows({QStringLiteral("ca65"), QStringLiteral("64tass"), QStringLiteral("acme"),
                QStringLiteral("dasm"), QStringLiteral("xa"), QStringLiteral("pasmo"),
                QStringLiteral("z80asm"), QStringLiteral("sdasz80"), QStringLiteral("sdasgb")});
}

void TestCliToolchains::assemblers()
{
    QFETCH(QString, toolchain);
    QFETCH(bool, full);
    QFETCH(QStringList, options);
    // Only the toolchains whose dialect differs from their own name are listed; value() gives back
    // the toolchain name for the rest.
    const QMap<QString, QString> dialects = {
        {QStringLiteral("pasmo"), QStringLiteral("z80")},
        {QStringLiteral("z80asm"), QStringLiteral("z80")},
        {QStringLiteral("sdasz80"), QStringLiteral("sdas")},
        {QStringLiteral("sdasgb"), QStringLiteral("sdas")},
    };
    Exported exported;
    exportMap(full ? m_full : CliSupport::plainMap(39, 19, m_seed),
              {QStringLiteral("asm"), QStringLiteral("--dialect"),
               dialects.value(toolchain, toolchain)},
              options, &exported);
    // A failed QVERIFY inside exportMap only returns from exportMap, so the test checks here and
    // stops.
    if (QTest::currentTestFailed())
        return;
    QByteArray assembled;
    // exported.bin's size cuts the sdas image to the data. The other toolchains ignore it and give
    // their whole file.
    QVERIFY2(assemble(toolchain, m_dir->path(), exported.bin.size(), &assembled),
             qPrintable(QStringLiteral("seed %1").arg(m_seed)));
    // Without this check, two empty outputs would pass as equal.
    QVERIFY(!exported.bin.isEmpty());
    QVERIFY2(assembled == exported.bin, qPrintable(QStringLiteral("seed %1").arg(m_seed)));
}

void TestCliToolchains::cCompilers_data()
{
    // c89, c99 and c11 become -std values for gcc; c++ compiles with g++. The sdcc rows name the
    // target after a space.
    addMapRows({QStringLiteral("c89"), QStringLiteral("c99"), QStringLiteral("c11"),
                QStringLiteral("c++"), QStringLiteral("sdcc z80"), QStringLiteral("sdcc sm83")});
}

void TestCliToolchains::cCompilers()
{
    QFETCH(QString, toolchain);
    QFETCH(bool, full);
    QFETCH(QStringList, options);
    Exported exported;
    exportMap(full ? m_full : CliSupport::plainMap(39, 19, m_seed), {QStringLiteral("c")}, options,
              &exported);
    if (QTest::currentTestFailed())
        return;
    const bool packed = options.contains(QStringLiteral("--rle"));
    const bool split = options.contains(QStringLiteral("--screens"));
    // One label per block: level_0 to level_41 for the 42 screens of the full map in 40x25, or a
    // single level when unsplit.
    QStringList labels;
    for (int i = 0; i < exported.blocks; ++i)
        labels.append(split ? QStringLiteral("level_%1").arg(i) : QStringLiteral("level"));

    if (toolchain.startsWith(QStringLiteral("sdcc"))) {
        // The word after the space, z80 or sm83, becomes -mz80 or -msm83.
        const QString target = toolchain.section(QLatin1Char(' '), 1);
        // A file that uses the header, compiled as well, and the data linked
        // on its own.
        TestFiles::write(path(QStringLiteral("user.c")),
                         "#include \"level.h\"\nunsigned char first(void) { return " +
                             labels.first().toUtf8() + "[0]; }\n");
        // Both files must compile without a warning. Only level.rel is linked, so the image holds
        // the data alone, and user.c only shows that the header compiles with a use of the first
        // label.
        for (const QString &source : {QStringLiteral("level.c"), QStringLiteral("user.c")})
            QVERIFY(runs(m_dir->path(), QStringLiteral("sdcc"),
                         {QStringLiteral("-m") + target, QStringLiteral("--Werror"),
                          QStringLiteral("-c"), source}));
        QByteArray linked;
        // The same z80 or sm83 choice picks sdldz80 or sdldgb.
        QVERIFY(linkedBytes(m_dir->path(),
                            target == QStringLiteral("z80") ? QStringLiteral("sdldz80")
                                                            : QStringLiteral("sdldgb"),
                            {QStringLiteral("level.rel")}, exported.bin.size(), &linked));
        QVERIFY2(linked == exported.bin, qPrintable(QStringLiteral("seed %1").arg(m_seed)));
        return;
    }

    // A program of its own file that reaches the arrays through the header
    // (so they must have external linkage), checks the size macros, writes
    // the arrays and, when packed, what the shipped decoder unpacks.
    QByteArray driver = "#include <stdio.h>\n#include \"level.h\"\n#include \"tesselwick_unrle.h\"\n";
    // One block unpacks into this buffer at a time, so it needs LEVEL_SIZE bytes, the cells of one
    // block.
    if (packed)
        driver += "static unsigned char buffer[LEVEL_SIZE];\n";
    // Exit code 1 means LEVEL_SIZE is not the product of the width and height macros, or
    // unpacked.bin could not be opened.
    driver += "int main(void)\n{\n"
              "    FILE *unpacked = fopen(\"unpacked.bin\", \"wb\");\n"
              "    if (LEVEL_SIZE != LEVEL_WIDTH * LEVEL_HEIGHT || unpacked == NULL)\n"
              "        return 1;\n";
    // Per label: code 2 if the array's size differs from its macro, then the array goes to
    // standard output. When packed, each block is unpacked into the buffer and the whole buffer is
    // written to unpacked.bin.
    for (const QString &label : labels) {
        const QByteArray name = label.toUtf8();
        // Packed arrays are checked against their own macro, level_3 against LEVEL_3_PACKED_SIZE.
        // Every unpacked array must be LEVEL_SIZE bytes.
        const QByteArray size = packed ? name.toUpper() + "_PACKED_SIZE" : "LEVEL_SIZE";
        driver += "    if (sizeof " + name + " != " + size + ") return 2;\n";
        driver += "    fwrite(" + name + ", 1, sizeof " + name + ", stdout);\n";
        if (packed)
            driver += "    tesselwick_unrle(" + name + ", buffer);\n"
                      "    fwrite(buffer, 1, sizeof buffer, unpacked);\n";
    }
    // Code 3 if closing unpacked.bin fails, so a failed write to it is not missed.
    driver += "    return fclose(unpacked) == 0 ? 0 : 3;\n}\n";
    TestFiles::write(path(QStringLiteral("driver.c")), driver);

    const bool cxx = toolchain == QStringLiteral("c++");
    // Every warning is an error. -I lets driver.c find tesselwick_unrle.h in the decoder folder.
    QStringList arguments = {QStringLiteral("-Wall"), QStringLiteral("-Wextra"),
                             QStringLiteral("-pedantic"), QStringLiteral("-Werror"),
                             QStringLiteral("-I"), DecoderFolder};
    // With -x c++ g++ compiles all three .c files as C++. Otherwise gcc gets -std=c89, c99 or c11
    // from the row.
    arguments += cxx ? QStringList{QStringLiteral("-x"), QStringLiteral("c++")}
                     : QStringList{QStringLiteral("-std=") + toolchain};
    // The decoder is compiled from the folder it ships in, beside the exported level.c.
    arguments += {QStringLiteral("-o"), QStringLiteral("driver"), QStringLiteral("driver.c"),
                  QStringLiteral("level.c"), QDir(DecoderFolder).filePath(QStringLiteral("tesselwick_unrle.c"))};
    QVERIFY(runs(m_dir->path(), cxx ? QStringLiteral("g++") : QStringLiteral("gcc"), arguments));
    QByteArray written;
    // Run by its full path; its standard output is what it wrote from the arrays.
    QVERIFY(runs(m_dir->path(), path(QStringLiteral("driver")), {}, &written));
    QVERIFY2(written == exported.bin, qPrintable(QStringLiteral("seed %1").arg(m_seed)));
    // unpacked.bin is created even when not packed, and must then stay empty. When packed, what
    // the C decoder unpacks must equal the export made without --rle.
    QVERIFY(TestFiles::readAll(path(QStringLiteral("unpacked.bin"))) ==
            (packed ? exported.unpackedBin : QByteArray()));
    // Packing must change the bytes; otherwise the comparison above would prove nothing about the
    // decoder.
    QVERIFY(!packed || exported.unpackedBin != exported.bin);
}

void TestCliToolchains::decoder6502_data()
{
    // Four rows: two single screens, a map of runs, and the full map in 42 screens of 40x25.
    QTest::addColumn<QByteArray>("map");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("40 x 25 screen") << CliSupport::plainMap(40, 25, m_seed) << QStringList();
    QTest::newRow("32 x 30 screen") << CliSupport::plainMap(32, 30, m_seed) << QStringList();
    // The tile is (column / 9 + row) % 7, so each row holds runs of nine equal tiles: row 0 has
    // tile 0 in columns 0 to 8 and tile 1 in 9 to 17, and column 20 of row 3 gets (2 + 3) % 7 = 5.
    QTest::newRow("128 x 64 map, runs") << CliSupport::mapFile(0xFE, 0x4F, 128, 64, 128, 64,
                                                               [](int column, int row) {
                                                                   return (column / 9 + row) % 7;
                                                               })
                                        << QStringList();
    // The full map packs into 42 blocks, which the 6502 program unpacks one after another.
    QTest::newRow("256 x 128 map screen by screen")
        << m_full << QStringList{QStringLiteral("--screens"), QStringLiteral("40x25")};
}

void TestCliToolchains::decoder6502()
{
    QFETCH(QByteArray, map);
    QFETCH(QStringList, options);
    Exported exported;
    // --rle is added to every row, so the format's bytes are packed and unpackedBin is what the
    // decoder must give back.
    exportMap(map, {QStringLiteral("bin")}, options + QStringList{QStringLiteral("--rle")},
              &exported);
    if (QTest::currentTestFailed())
        return;
    // Fed to the 6502 program on its standard input by sim65.
    TestFiles::write(path(QStringLiteral("packed.bin")), exported.bin);
    // Reads all packed blocks (at most a full map's), unpacks them one after
    // another with the 6502 decoder and writes each.
    TestFiles::write(path(QStringLiteral("unpack.c")),
                     "#include <unistd.h>\n"
                     "extern unsigned char *unrle_src;\n"
                     "extern unsigned char *unrle_dst;\n"
                     "#pragma zpsym(\"unrle_src\")\n"
                     "#pragma zpsym(\"unrle_dst\")\n"
                     "void unrle(void);\n"
                     "static unsigned char packed[34000u];\n"
                     "static unsigned char out[8192u];\n"
                     "int main(void)\n{\n"
                     "    unsigned int size = 0;\n"
                     "    int got;\n"
                     "    while (size < sizeof packed &&\n"
                     "           (got = read(0, packed + size, 1024)) > 0)\n"
                     "        size += got;\n"
                     "    unrle_src = packed;\n"
                     "    while (unrle_src < packed + size) {\n"
                     "        unrle_dst = out;\n"
                     "        unrle();\n"
                     "        write(1, out, unrle_dst - out);\n"
                     "    }\n"
                     "    return 0;\n}\n");
    // cc65 gives C names a leading underscore.
    TestFiles::write(path(QStringLiteral("names.s")), "        .importzp unrle_src, unrle_dst\n"
                                                      "        .import unrle\n"
                                                      "        .exportzp _unrle_src := unrle_src\n"
                                                      "        .exportzp _unrle_dst := unrle_dst\n"
                                                      "        .export _unrle := unrle\n");
    // A copy, as cl65 writes each object file beside its source.
    QVERIFY(QFile::copy(QDir(DecoderFolder).filePath(QStringLiteral("tesselwick_unrle.s")),
                        path(QStringLiteral("tesselwick_unrle.s"))));
    // cl65 compiles unpack.c and assembles names.s and the decoder for the sim6502 target, linking
    // them into unpack. names.s gives unrle_src, unrle_dst and unrle the underscored names the C
    // code uses.
    QVERIFY(runs(m_dir->path(), QStringLiteral("cl65"),
                 {QStringLiteral("-t"), QStringLiteral("sim6502"), QStringLiteral("-O"),
                  QStringLiteral("-o"), QStringLiteral("unpack"), QStringLiteral("unpack.c"),
                  QStringLiteral("names.s"), QStringLiteral("tesselwick_unrle.s")}));
    // Run through sh so that the redirect feeds packed.bin to sim65 on standard input.
    const CliSupport::Run run = CliSupport::run(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("sim65 unpack < packed.bin")}, m_dir->path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(!exported.unpackedBin.isEmpty());
    // The blocks come out one after another, so for the screens row all 42 blocks must equal the
    // unpacked bin in the same order.
    QVERIFY2(run.out == exported.unpackedBin, qPrintable(QStringLiteral("seed %1").arg(m_seed)));
}

void TestCliToolchains::exportReservedNames(const QString &folder, const QStringList &names,
                                            const QStringList &format, QByteArray *bytes)
{
    // One small map behind every name: links cost no room.
    const QDir at(folder);
    const QString original = at.filePath(QStringLiteral("original.map"));
    // Two cells with two different tiles, 0x5A and 0xC3.
    TestFiles::write(original, CliSupport::mapFile(0xFE, 0x4F, 2, 1, 2, 1, [](int column, int) {
                         return column == 0 ? 0x5A : 0xC3;
                     }));
    // Each name gets a link, maps/name.map, to the one map. The export takes its labels and file
    // names from these file names, as the includes of out/name.asm and out/name.h show.
    QVERIFY(at.mkpath(QStringLiteral("maps")));
    QStringList arguments = {QStringLiteral("export")};
    for (const QString &name : names) {
        const QString map = QStringLiteral("maps/%1.map").arg(name);
        // Linking fails if the name already exists; the names come from reservedNames, which
        // removes duplicates.
        QVERIFY(QFile::link(original, at.filePath(map)));
        arguments.append(map);
    }
    // One call exports every map with the format into the folder out.
    CliSupport::Run run = cli(arguments + QStringList{QStringLiteral("-f")} + format +
                                  QStringList{QStringLiteral("-o"), QStringLiteral("out")},
                              folder);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // Every link points at original.map, so this one bin is the data of each export.
    run = cli({QStringLiteral("export"), QStringLiteral("original.map"), QStringLiteral("-f"),
               QStringLiteral("bin"), QStringLiteral("-o"), QStringLiteral("-")},
              folder);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    *bytes = run.out;
}

void TestCliToolchains::reservedNamesAssemble_data()
{
    QTest::addColumn<QString>("toolchain");
    // One row per key of includingPrograms, in sorted order.
    for (const QString &toolchain : includingPrograms().keys())
        QTest::newRow(qPrintable(toolchain)) << toolchain;
}

// A map named after each reserved word, all included by one program that
// then writes the address of each label: every label keeps its place and
// nothing is read as an instruction.
void TestCliToolchains::reservedNamesAssemble()
{
    QFETCH(QString, toolchain);
    const IncludingProgram &program = includingPrograms()[toolchain];
    // Only the assemblers' lists: the C libraries' names are tested in reservedNamesCompile.
    const QStringList names = reservedNames(false);
    QByteArray data;
    exportReservedNames(m_dir->path(), names,
                        {QStringLiteral("asm"), QStringLiteral("--dialect"), program.dialect},
                        &data);
    if (QTest::currentTestFailed())
        return;
    // The program starts at address 0, with no sdas start at all, so the first included file sits
    // at 0.
    QByteArray source = program.start;
    QByteArray expected;
    // The files are included in sorted name order, and each adds the same data, so the expected
    // image starts with one copy per name.
    for (const QString &name : std::as_const(names)) {
        source += QByteArray(program.include).replace("%1", "out/" + name.toUtf8() + ".asm");
        expected += data;
    }
    // Each file holds only data, so the label of name i is at i times the data's size. With 3
    // bytes of data, name 5 is at 15, written as 0x0F then 0x00.
    for (qsizetype i = 0; i < names.size(); ++i) {
        source +=
            QByteArray(program.address).replace("%1", (SymbolNames::Prefix + names[i]).toUtf8());
        const qsizetype address = i * data.size();
        expected += static_cast<char>(address & 0xFF);
        // Low byte first, then high byte, as the word directives write them.
        expected += static_cast<char>(address >> 8);
    }
    TestFiles::write(path(QStringLiteral("level.asm")), source);
    QByteArray assembled;
    QVERIFY(assemble(toolchain, m_dir->path(), expected.size(), &assembled));
    // Comparing sizes first gives a clear message when a label or file is lost.
    QCOMPARE(assembled.size(), expected.size());
    QVERIFY(assembled == expected);
}

void TestCliToolchains::reservedNamesCompile_data()
{
    QTest::addColumn<QString>("toolchain");
    // gcc as C11, g++, SDCC for both targets, and cc65.
    for (const char *toolchain : {"c11", "c++", "sdcc z80", "sdcc sm83", "cc65"})
        QTest::newRow(toolchain) << QString::fromLatin1(toolchain);
}

// A map named after each reserved word, all compiled in one file after the
// headers of the library that reserves it: no name clashes with the
// library's. gcc's program also writes the arrays.
void TestCliToolchains::reservedNamesCompile()
{
    QFETCH(QString, toolchain);
    // Every list, libraries' too: each compiler meets the names of all of them.
    const QStringList names = reservedNames(true);
    // The export is made once and kept for the later rows. If it fails it is dropped, so the next
    // row tries again instead of using half a folder.
    if (!m_cNames) {
        m_cNames = std::make_unique<QTemporaryDir>();
        QVERIFY(m_cNames->isValid());
        exportReservedNames(m_cNames->path(), names, {QStringLiteral("c")}, &m_cNamesBytes);
        if (QTest::currentTestFailed()) {
            m_cNames.reset();
            return;
        }
    }
    const QByteArray data = m_cNamesBytes;
    // The absolute path of out/ with its slash, so the includes work from this row's folder.
    const QByteArray out = QDir(m_cNames->path()).filePath(QStringLiteral("out/")).toUtf8();
    const bool gnu = toolchain == QStringLiteral("c11") || toolchain == QStringLiteral("c++");
    const bool cxx = toolchain == QStringLiteral("c++");
    // The headers of each library, POSIX's for gcc with its names shown.
    QList<QByteArray> headers = {"assert", "ctype",  "errno",  "iso646",  "limits",
                                 "setjmp", "signal", "stdarg", "stdbool", "stddef",
                                 "stdint", "stdio",  "stdlib", "string",  "time"};
    QByteArray source;
    if (gnu) {
        // Feature macros that make glibc's headers declare their POSIX and other names too, so
        // these clash if the exports reuse them.
        source = "#define _XOPEN_SOURCE 700\n#define _DEFAULT_SOURCE 1\n";
        headers +=
            {"float",      "locale",      "math",         "complex",    "fenv",      "inttypes",
             "uchar",      "wchar",       "wctype",       "aio",        "arpa/inet", "dirent",
             "dlfcn",      "fcntl",       "fnmatch",      "ftw",        "glob",      "grp",
             "iconv",      "langinfo",    "libgen",       "monetary",   "mqueue",    "netdb",
             "net/if",     "netinet/in",  "nl_types",     "poll",       "pthread",   "pwd",
             "regex",      "sched",       "search",       "semaphore",  "spawn",     "strings",
             "sys/mman",   "sys/msg",     "sys/resource", "sys/select", "sys/sem",   "sys/shm",
             "sys/socket", "sys/stat",    "sys/statvfs",  "sys/time",   "sys/times", "sys/uio",
             "sys/un",     "sys/utsname", "sys/wait",     "syslog",     "termios",   "unistd",
             "utime",      "wordexp"};
        // These headers belong to C11 only, so g++ does not get them.
        if (!cxx)
            headers += {"stdalign", "stdatomic", "stdnoreturn", "tgmath", "threads"};
    } else if (toolchain == QStringLiteral("cc65")) {
        // cc65's standard headers plus its own.
        headers +=
            {"locale", "inttypes", "6502",     "cbm", "c64",    "cc65",     "conio",  "dbg",
             "device", "dio",      "dirent",   "em",  "fcntl",  "joystick", "lz4",    "modload",
             "mouse",  "o65",      "peekpoke", "pen", "serial", "tgi",      "unistd", "zlib"};
    } else {
        // The SDCC rows get a few more standard headers.
        headers += {"float", "math", "stdalign", "stdnoreturn", "uchar", "wchar"};
    }
    // All library headers come first, then each export's header and source, so every exported name
    // is declared after the library's names.
    for (const QByteArray &header : std::as_const(headers))
        source += "#include <" + header + ".h>\n";
    for (const QString &name : std::as_const(names))
        source += "#include \"" + out + name.toUtf8() + ".h\"\n#include \"" + out + name.toUtf8() +
                  ".c\"\n";
    QByteArray expected;
    // SDCC and cc65 compile the file alone: the clashes are in the
    // declarations. gcc's program writes every array.
    if (gnu) {
        // Only for gcc and g++: main writes each array under its prefixed name, in name order, so
        // the expected bytes are the data once per name.
        source += "int main(void)\n{\n";
        for (const QString &name : std::as_const(names)) {
            const QByteArray array = (SymbolNames::Prefix + name).toUtf8();
            source += "    fwrite(" + array + ", 1, sizeof " + array + ", stdout);\n";
            expected += data;
        }
        source += "    return 0;\n}\n";
    }
    TestFiles::write(path(QStringLiteral("all.c")), source);

    // SDCC only compiles all.c; a clash with a library name would be a compile error.
    if (toolchain.startsWith(QStringLiteral("sdcc"))) {
        QVERIFY(runs(m_dir->path(), QStringLiteral("sdcc"),
                     {QStringLiteral("-m") + toolchain.section(QLatin1Char(' '), 1),
                      QStringLiteral("--Werror"), QStringLiteral("-c"), QStringLiteral("all.c")}));
        return;
    }
    // cc65 (cl65 for the c64 target) likewise only compiles.
    if (!gnu) {
        QVERIFY(runs(m_dir->path(), QStringLiteral("cl65"),
                     {QStringLiteral("-t"), QStringLiteral("c64"), QStringLiteral("-c"),
                      QStringLiteral("all.c")}));
        return;
    }
    // Like cCompilers, but always C11 for gcc, and no decoder.
    QStringList arguments = {QStringLiteral("-Wall"), QStringLiteral("-Wextra"),
                             QStringLiteral("-pedantic"), QStringLiteral("-Werror")};
    arguments += cxx ? QStringList{QStringLiteral("-x"), QStringLiteral("c++")}
                     : QStringList{QStringLiteral("-std=c11")};
    arguments += {QStringLiteral("-o"), QStringLiteral("all"), QStringLiteral("all.c")};
    QVERIFY(runs(m_dir->path(), cxx ? QStringLiteral("g++") : QStringLiteral("gcc"), arguments));
    QByteArray written;
    QVERIFY(runs(m_dir->path(), path(QStringLiteral("all")), {}, &written));
    // Every array must give the one map's bytes, in name order.
    QVERIFY(written == expected);
}

void TestCliToolchains::includedAfterCode_data()
{
    // Each row is an assembler and the program that holds lda level, the data and rts, starting at
    // $1000.
    QTest::addColumn<QString>("toolchain");
    QTest::addColumn<QByteArray>("program");
    // lda level (absolute), the data, rts, from $1000.
    QTest::newRow("acme") << QStringLiteral("acme")
                          << QByteArray("* = $1000\ntesselwick_included = 1\n    lda level\n"
                                        "!source \"level.asm\"\n    rts\n");
    // dasm includes the file between the lda and the rts.
    QTest::newRow("dasm") << QStringLiteral("dasm")
                          << QByteArray("    processor 6502\n    org $1000\n    lda level\n"
                                        "    include \"level.asm\"\n    rts\n");
    // ca65 includes the file. The other ca65 row imports level instead, so level.asm is assembled
    // and linked as its own module.
    QTest::newRow("ca65, included") << QStringLiteral("ca65")
                                    << QByteArray("    lda level\n    .include \"level.asm\"\n"
                                                  "    rts\n");
    // The data as a module of its own between two others.
    QTest::newRow("ca65, linked") << QStringLiteral("ca65")
                                  << QByteArray("    .import level\n    lda level\n");
}

// The file holds only data: included after code, or linked after another
// module, it follows that code, and code after it follows the data.
void TestCliToolchains::includedAfterCode()
{
    QFETCH(QString, toolchain);
    QFETCH(QByteArray, program);
    Exported exported;
    // A small 5 x 3 map, with the toolchain's own name as its dialect.
    exportMap(CliSupport::plainMap(5, 3, m_seed),
              {QStringLiteral("asm"), QStringLiteral("--dialect"), toolchain}, {}, &exported);
    if (QTest::currentTestFailed())
        return;
    TestFiles::write(path(QStringLiteral("main.asm")), program);
    // The lda takes 3 bytes at $1000, so the data, and the label level, starts at $1003, written
    // low byte first after the instruction's first byte; the rts byte follows the data.
    const QByteArray expected = QByteArray("\xAD\x03\x10", 3) + exported.bin + '\x60';
    const QString out = QStringLiteral("out.bin");
    // acme and dasm assemble main.asm, which includes level.asm itself.
    if (toolchain == QStringLiteral("acme")) {
        QVERIFY(runs(m_dir->path(), QStringLiteral("acme"),
                     {QStringLiteral("-f"), QStringLiteral("plain"), QStringLiteral("-o"), out,
                      QStringLiteral("main.asm")}));
    } else if (toolchain == QStringLiteral("dasm")) {
        QVERIFY(
            runs(m_dir->path(), QStringLiteral("dasm"),
                 {QStringLiteral("main.asm"), QStringLiteral("-o") + out, QStringLiteral("-f3")}));
    } else {
        // For ca65 the area starts at $1000, so that the label's address is $1003 as expected.
        // tail.asm holds the rts that must come after the data.
        TestFiles::write(path(QStringLiteral("at1000.cfg")),
                         "MEMORY { ALL: start = $1000, size = $1000, file = %O; }\n"
                         "SEGMENTS { CODE: load = ALL, type = ro; }\n");
        TestFiles::write(path(QStringLiteral("tail.asm")), "    rts\n");
        QStringList objects = {QStringLiteral("main.o")};
        QStringList sources = {QStringLiteral("main.asm")};
        // The linked row's program has no .include, so level.asm and tail.asm are assembled on
        // their own and linked after main.o in this order. The expected bytes need ld65 to lay the
        // modules in the order given.
        if (!program.contains(".include")) {
            sources += {QStringLiteral("level.asm"), QStringLiteral("tail.asm")};
            objects += {QStringLiteral("level.o"), QStringLiteral("tail.o")};
        }
        for (qsizetype i = 0; i < sources.size(); ++i)
            QVERIFY(runs(m_dir->path(), QStringLiteral("ca65"),
                         {sources[i], QStringLiteral("-o"), objects[i]}));
        QVERIFY(runs(m_dir->path(), QStringLiteral("ld65"),
                     QStringList{QStringLiteral("-C"), QStringLiteral("at1000.cfg"),
                                 QStringLiteral("-o"), out} +
                         objects));
    }
    // Hex with spaces makes the first differing byte easy to find in the failure.
    QCOMPARE(TestFiles::readAll(path(out)).toHex(' '), expected.toHex(' '));
}

void TestCliToolchains::exportGameData(const QStringList &format, const QStringList &options,
                                       QByteArray *bin)
{
    // The same 39 x 19 map as the other tests, with game data of 300 (scatteredGameData's third
    // argument) and the seed.
    TestFiles::write(path(QStringLiteral("level.map")), CliSupport::plainMap(39, 19, m_seed));
    const GameData data = CliSupport::scatteredGameData(39, 19, 300, m_seed);
    // The game data file goes at pathBeside's path, next to level.map, where export reads it.
    TestFiles::write(GameDataFile::pathBeside(path(QStringLiteral("level.map"))),
                     GameDataFile::encode(data));
    const QStringList base = {QStringLiteral("export"), QStringLiteral("level.map"),
                              QStringLiteral("-f")};
    // The format's options carry their own -o, so the file's name is set by the caller.
    CliSupport::Run run = cli(base + format + options, m_dir->path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    run = cli(base + QStringList{QStringLiteral("bin"), QStringLiteral("-o"), QStringLiteral("-")} +
                  options,
              m_dir->path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    *bin = run.out;
    // The attribute table is the flags as they are.
    if (options.endsWith(QStringLiteral("attributes")))
        QCOMPARE(*bin, QByteArray(reinterpret_cast<const char *>(data.attributes.data()), 256));
}

void TestCliToolchains::gameDataAssembled_data()
{
    QTest::addColumn<QString>("toolchain");
    QTest::addColumn<QStringList>("options");
    // Nine toolchains times five exports make 45 rows.
    for (const QString &toolchain : includingPrograms().keys())
        for (const GameDataExport &exported : gameDataExports())
            QTest::addRow("%s, %s", qPrintable(toolchain), exported.name)
                << toolchain << exported.options;
}

// The game data's tables assembled by a program that includes them, then
// writes each constant as a word: the bytes are bin's and the constants'.
void TestCliToolchains::gameDataAssembled()
{
    QFETCH(QString, toolchain);
    QFETCH(QStringList, options);
    const IncludingProgram &program = includingPrograms()[toolchain];
    QByteArray bin;
    // The data goes to data.asm, so that level.asm, which assemble reads, can be the including
    // program.
    exportGameData({QStringLiteral("asm"), QStringLiteral("--dialect"), program.dialect,
                    QStringLiteral("-o"), QStringLiteral("data.asm")},
                   options, &bin);
    if (QTest::currentTestFailed())
        return;
    // The table data goes first at address 0, so the image starts with bin.
    QByteArray source = program.start + QByteArray(program.include).replace("%1", "data.asm");
    QByteArray expected = bin;
    // Each constant is written as a word after the data: its value as the low byte and 0 as the
    // high byte, which holds for values below 256.
    for (const auto &[name, value] : gameDataConstants(options)) {
        source += QByteArray(program.constant).replace("%1", name);
        expected += static_cast<char>(value);
        expected += '\0';
    }
    TestFiles::write(path(QStringLiteral("level.asm")), source);
    QByteArray assembled;
    QVERIFY2(assemble(toolchain, m_dir->path(), expected.size(), &assembled),
             qPrintable(QStringLiteral("seed %1").arg(m_seed)));
    // bin must hold at least two bytes, so an empty export cannot pass.
    QVERIFY(bin.size() >= 2);
    QVERIFY2(assembled.toHex(' ') == expected.toHex(' '),
             qPrintable(QStringLiteral("seed %1").arg(m_seed)));
}

void TestCliToolchains::gameDataCompiled_data()
{
    QTest::addColumn<QString>("toolchain");
    QTest::addColumn<QStringList>("options");
    // Four toolchains times five exports make 20 rows.
    for (const char *toolchain : {"c99", "c++", "sdcc z80", "sdcc sm83"})
        for (const GameDataExport &exported : gameDataExports())
            QTest::addRow("%s, %s", toolchain, exported.name)
                << QString::fromLatin1(toolchain) << exported.options;
}

// The game data's tables compiled with a file that reaches them and the
// constants through the header: gcc's program writes them, SDCC's are
// linked and read back.
void TestCliToolchains::gameDataCompiled()
{
    QFETCH(QString, toolchain);
    QFETCH(QStringList, options);
    QByteArray bin;
    exportGameData({QStringLiteral("c"), QStringLiteral("-o"), QStringLiteral("data.c")}, options,
                   &bin);
    if (QTest::currentTestFailed())
        return;
    // data.h is written beside data.c by the C export.
    const QByteArray header = TestFiles::readAll(path(QStringLiteral("data.h")));
    // Every array the header declares, in order.
    QByteArrayList arrays;
    // Captures each name from extern const unsigned char name[ in the header's order, which
    // driver.c then writes in.
    const QRegularExpression declared(QStringLiteral("extern const unsigned char (\\w+)\\["));
    for (const QRegularExpressionMatch &match : declared.globalMatch(QString::fromUtf8(header)))
        arrays.append(match.captured(1).toUtf8());
    QVERIFY(!arrays.isEmpty());
    // The constants are an array of their macro names in capitals, e.g. level_x_id becomes
    // LEVEL_X_ID, ending in 0. The expected bytes are bin, each value as one byte, then that 0.
    QByteArray constants = "const unsigned char constants[] = {";
    QByteArray expected = bin;
    for (const auto &[name, value] : gameDataConstants(options)) {
        constants += name.toUpper() + ", ";
        expected += static_cast<char>(value);
    }
    constants += "0};\n";
    expected += '\0';

    // user.c holds the constants and is linked after data.rel, so in the image the constants
    // follow the data, as in the expected bytes.
    if (toolchain.startsWith(QStringLiteral("sdcc"))) {
        const QString target = toolchain.section(QLatin1Char(' '), 1);
        TestFiles::write(path(QStringLiteral("user.c")), "#include \"data.h\"\n" + constants);
        for (const QString &file : {QStringLiteral("data.c"), QStringLiteral("user.c")})
            QVERIFY(runs(m_dir->path(), QStringLiteral("sdcc"),
                         {QStringLiteral("-m") + target, QStringLiteral("--Werror"),
                          QStringLiteral("-c"), file}));
        QByteArray linked;
        QVERIFY(linkedBytes(m_dir->path(),
                            target == QStringLiteral("z80") ? QStringLiteral("sdldz80")
                                                            : QStringLiteral("sdldgb"),
                            {QStringLiteral("data.rel"), QStringLiteral("user.rel")},
                            expected.size(), &linked));
        QVERIFY2(linked.toHex(' ') == expected.toHex(' '),
                 qPrintable(QStringLiteral("seed %1").arg(m_seed)));
        return;
    }
    QByteArray driver = "#include <stdio.h>\n#include \"data.h\"\n" + constants +
                        "int main(void)\n{\n";
    // Only when the header has no _WIDTH macro is each array checked against its name in capitals
    // plus _SIZE, e.g. level_attributes against LEVEL_ATTRIBUTES_SIZE.
    for (const QByteArray &array : std::as_const(arrays)) {
        // A table's size macro is its label's in capitals.
        if (!header.contains("_WIDTH "))
            driver += "    if (sizeof " + array + " != " + array.toUpper() + "_SIZE) return 2;\n";
        driver += "    fwrite(" + array + ", 1, sizeof " + array + ", stdout);\n";
    }
    // The constants array goes last, its final 0 too.
    driver += "    fwrite(constants, 1, sizeof constants, stdout);\n    return 0;\n}\n";
    TestFiles::write(path(QStringLiteral("driver.c")), driver);
    const bool cxx = toolchain == QStringLiteral("c++");
    QStringList arguments = {QStringLiteral("-Wall"), QStringLiteral("-Wextra"),
                             QStringLiteral("-pedantic"), QStringLiteral("-Werror")};
    arguments += cxx ? QStringList{QStringLiteral("-x"), QStringLiteral("c++")}
                     : QStringList{QStringLiteral("-std=") + toolchain};
    arguments += {QStringLiteral("-o"), QStringLiteral("driver"), QStringLiteral("driver.c"),
                  QStringLiteral("data.c")};
    QVERIFY(runs(m_dir->path(), cxx ? QStringLiteral("g++") : QStringLiteral("gcc"), arguments));
    QByteArray written;
    QVERIFY(runs(m_dir->path(), path(QStringLiteral("driver")), {}, &written));
    QVERIFY2(written.toHex(' ') == expected.toHex(' '),
             qPrintable(QStringLiteral("seed %1").arg(m_seed)));
}

void TestCliToolchains::machineDataAssembles_data()
{
    QTest::addColumn<QString>("toolchain");
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("dialect");
    QTest::addColumn<QStringList>("parts");
    // Each list holds the bin files to join, in the order the assembly must lay them out.
    const QStringList nes = {QStringLiteral("patterns"), QStringLiteral("palette"),
                             QStringLiteral("metatiles"), QStringLiteral("attributes"),
                             QStringLiteral("map")};
    const QStringList gb = {QStringLiteral("patterns"), QStringLiteral("palette"),
                            QStringLiteral("metatiles"), QStringLiteral("map")};
    const QStringList msx = {QStringLiteral("patterns"), QStringLiteral("colours"),
                             QStringLiteral("metatiles"), QStringLiteral("map")};
    // Five rows: two 6502 assemblers for nes, sdasgb for gb, and pasmo and sdasz80 for msx.
    QTest::newRow("ca65, nes") << QStringLiteral("ca65") << QStringLiteral("nes")
                               << QStringLiteral("ca65") << nes;
    QTest::newRow("acme, nes") << QStringLiteral("acme") << QStringLiteral("nes")
                               << QStringLiteral("acme") << nes;
    QTest::newRow("sdasgb, gb") << QStringLiteral("sdasgb") << QStringLiteral("gb")
                                << QStringLiteral("sdas") << gb;
    QTest::newRow("pasmo, msx") << QStringLiteral("pasmo") << QStringLiteral("msx")
                                << QStringLiteral("z80") << msx;
    QTest::newRow("sdasz80, msx") << QStringLiteral("sdasz80") << QStringLiteral("msx")
                                  << QStringLiteral("sdas") << msx;
}

// export --machine as assembler, assembled, gives the bytes of its bin
// files one after another: every part in its order, under its labels.
void TestCliToolchains::machineDataAssembles()
{
    QFETCH(QString, toolchain);
    QFETCH(QString, machine);
    QFETCH(QString, dialect);
    QFETCH(QStringList, parts);
    TestFiles::write(path(QStringLiteral("level.map")), CliSupport::plainMap(39, 19, m_seed));
    // Both formats share these options, with -o . writing every file into this row's folder.
    const QStringList common = {QStringLiteral("export"), QStringLiteral("level.map"),
                                QStringLiteral("--machine"), machine,
                                QStringLiteral("--fit"), QStringLiteral("--screens"),
                                QStringLiteral("16x15"), QStringLiteral("-o"),
                                QStringLiteral(".")};
    CliSupport::Run run = cli(common + QStringList{QStringLiteral("--format"), QStringLiteral("asm"),
                                                   QStringLiteral("--dialect"), dialect},
                              m_dir->path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    run = cli(common + QStringList{QStringLiteral("--format"), QStringLiteral("bin")},
              m_dir->path());
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QByteArray expected;
    // The parts' bin files, joined in the row's order, make the expected image.
    for (const QString &part : std::as_const(parts))
        expected += TestFiles::readAll(path(QStringLiteral("level_%1.bin").arg(part)));
    // More than 1 KiB, so a missing part file cannot pass unseen.
    QVERIFY(expected.size() > 1024);

    QByteArray assembled;
    // assemble reads level.asm from the folder, as the asm export wrote it there.
    QVERIFY2(assemble(toolchain, m_dir->path(), expected.size(), &assembled),
             qPrintable(QStringLiteral("seed %1").arg(m_seed)));
    QVERIFY2(assembled == expected, qPrintable(QStringLiteral("seed %1").arg(m_seed)));
}

void TestCliToolchains::machineDataCompiles_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QStringList>("arrays");
    // Numbered names: ("level_metatiles", 3) gives level_metatiles_0, _1 and _2.
    const auto numbered = [](const QString &name, int count) {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names.append(QStringLiteral("%1_%2").arg(name).arg(i));
        return names;
    };
    // The nes row expects five metatile arrays and six attribute arrays; gb and msx four metatile
    // arrays and no attributes.
    const QString metatiles = QStringLiteral("level_metatiles");
    // 39 x 19 cells: 3 x 2 NES screens of 16 x 15.
    QTest::newRow("nes") << QStringLiteral("nes")
                         << QStringList{QStringLiteral("level_patterns"),
                                        QStringLiteral("level_palette")} +
                                numbered(metatiles, 5) +
                                numbered(QStringLiteral("level_attributes"), 6) +
                                QStringList{QStringLiteral("level_map")};
    QTest::newRow("gb") << QStringLiteral("gb")
                        << QStringList{QStringLiteral("level_patterns"),
                                       QStringLiteral("level_palette")} +
                               numbered(metatiles, 4) + QStringList{QStringLiteral("level_map")};
    QTest::newRow("msx") << QStringLiteral("msx")
                         << QStringList{QStringLiteral("level_patterns"),
                                        QStringLiteral("level_colours")} +
                                numbered(metatiles, 4) + QStringList{QStringLiteral("level_map")};
}

// export --machine as C: a program that includes the header writes every
// array, in order, and that is the bytes of the binary files.
void TestCliToolchains::machineDataCompiles()
{
    QFETCH(QString, machine);
    QFETCH(QStringList, arrays);
    TestFiles::write(path(QStringLiteral("level.map")), CliSupport::plainMap(39, 19, m_seed));
    const QStringList common = {QStringLiteral("export"), QStringLiteral("level.map"),
                                QStringLiteral("--machine"), machine, QStringLiteral("--fit"),
                                QStringLiteral("-o"), QStringLiteral(".")};
    // The C files and the bin files come from the same options, once each.
    for (const QString &format : {QStringLiteral("c"), QStringLiteral("bin")}) {
        const CliSupport::Run run =
            cli(common + QStringList{QStringLiteral("--format"), format}, m_dir->path());
        QVERIFY2(run.exitCode == 0, run.err.constData());
    }
    // A machine without attribute tables has no such file: it adds nothing.
    QByteArray expected;
    // The part order must match the order of the arrays in the row, since the driver writes them
    // in that order.
    const QStringList parts = {QStringLiteral("patterns"),
                               machine == QStringLiteral("msx") ? QStringLiteral("colours")
                                                                : QStringLiteral("palette"),
                               QStringLiteral("metatiles"), QStringLiteral("attributes"),
                               QStringLiteral("map")};
    for (const QString &part : parts)
        expected += TestFiles::readAll(path(QStringLiteral("level_%1.bin").arg(part)));

    // The driver writes every array of the row, in order, to standard output.
    QByteArray driver = "#include <stdio.h>\n#include \"level.h\"\nint main(void)\n{\n";
    for (const QString &array : std::as_const(arrays))
        driver += "    fwrite(" + array.toUtf8() + ", 1, sizeof " + array.toUtf8() + ", stdout);\n";
    driver += "    return 0;\n}\n";
    TestFiles::write(path(QStringLiteral("driver.c")), driver);
    // One strict C11 build of the driver with level.c.
    QVERIFY(runs(m_dir->path(), QStringLiteral("gcc"),
                 {QStringLiteral("-std=c11"), QStringLiteral("-Wall"), QStringLiteral("-Wextra"),
                  QStringLiteral("-pedantic"), QStringLiteral("-Werror"), QStringLiteral("-o"),
                  QStringLiteral("driver"), QStringLiteral("driver.c"), QStringLiteral("level.c")}));
    QByteArray written;
    QVERIFY(runs(m_dir->path(), path(QStringLiteral("driver")), {}, &written));
    // A missing array fails the build, and an array out of order or of the wrong size fails here.
    QVERIFY2(written == expected, qPrintable(QStringLiteral("seed %1").arg(m_seed)));
}

// A main with no GUI that runs every test. The included moc file supplies the code for Q_OBJECT,
// as the class is declared in this file.
QTEST_GUILESS_MAIN(TestCliToolchains)
#include "tst_clitoolchains.moc"
