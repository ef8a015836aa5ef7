// SPDX-License-Identifier: MIT
#include "core/gamedata/GameDataFile.h"

#include <QList>
#include <QSet>

namespace GameDataFile {

namespace {

// The first line that is neither blank nor a comment must begin with this, then the format's
// version number, as in "Tesselwick game data 1".
const QByteArray Mark = QByteArrayLiteral("Tesselwick game data");
const QByteArray FlagsWord = QByteArrayLiteral("flags");
const QByteArray TileWord = QByteArrayLiteral("tile");
const QByteArray KindWord = QByteArrayLiteral("kind");
const QByteArray ObjectWord = QByteArrayLiteral("object");
// pathBeside compares these without regard to case.
const QString MapSuffix = QStringLiteral(".map");
const QString DataSuffix = QStringLiteral(".gamedata");

void appendNumber(QByteArray &out, int value)
{
    out += ' ';
    out += QByteArray::number(value);
}

// Always "#rrggbb" with no alpha, which is the form readKind accepts back.
QByteArray colourText(const QColor &colour)
{
    return colour.name(QColor::HexRgb).toLatin1();
}

// A failure to read the file, with the line it is on.
struct Problem
{
    // Zero means the problem belongs to the file as a whole (no mark, or the kinds), and decode
    // then gives no line prefix.
    int line = 0;
    QString what;
};

// Meant for one read per instance: read moves m_data out, and m_tiles and m_objectLines are never
// cleared.
class Reader
{
public:
    std::optional<GameData> read(QByteArrayView text, Problem &problem);

private:
    bool readLine(const QList<QByteArrayView> &words);
    bool readFlags(const QList<QByteArrayView> &words);
    bool readTile(const QList<QByteArrayView> &words);
    bool readKind(const QList<QByteArrayView> &words);
    bool readObject(const QList<QByteArrayView> &words);
    std::optional<int> number(QByteArrayView word, int lowest, int highest, const QString &what);
    // Returns false so a caller can write "return fail(...)". number() also uses it to leave its
    // message in m_problem for read to report.
    bool fail(const QString &what)
    {
        m_problem = what;
        return false;
    }

    GameData m_data;
    // Tile numbers already given, so a second line for the same tile is refused rather than
    // silently overriding the first.
    QSet<int> m_tiles;
    // Parallel to m_data.objects. Each object line is recorded here and either adds exactly one
    // object or ends the read, so index i holds the line of object i, which is needed for object
    // checks that run after the whole file is read.
    QList<int> m_objectLines;
    QString m_problem;
};

// Splits on space, tab and CR; a CR counts as a space, so files with CRLF line ends read alike.
// The loop runs to size() inclusive so the last word is closed. Example: "tile 3  0x05\r" gives
// ["tile", "3", "0x05"]. The words are views into the line, valid only while the text is.
QList<QByteArrayView> wordsOf(QByteArrayView line)
{
    QList<QByteArrayView> words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool space = i == line.size() || line[i] == ' ' || line[i] == '\t' || line[i] == '\r';
        if (space && start >= 0) {
            words.append(line.sliced(start, i - start));
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return words;
}

std::optional<GameData> Reader::read(QByteArrayView text, Problem &problem)
{
    int lineNumber = 0;
    bool marked = false;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;
        ++lineNumber;
        const QList<QByteArrayView> words = wordsOf(line);
        // A line is a comment only when its first word starts with '#', both before and after the
        // mark.
        if (words.isEmpty() || words.first().startsWith('#'))
            continue;
        if (!marked) {
            const QByteArrayView trimmed = line.trimmed();
            if (!trimmed.startsWith(Mark)) {
                problem = {lineNumber, QStringLiteral("it is not a Tesselwick game data file")};
                return std::nullopt;
            }
            bool ok = false;
            const int version = trimmed.sliced(Mark.size()).trimmed().toInt(&ok);
            if (!ok || version < 1) {
                problem = {lineNumber, QStringLiteral("its version is not a number")};
                return std::nullopt;
            }
            if (version > Version) {
                problem = {lineNumber, QStringLiteral("it was written by a newer version of "
                                                      "Tesselwick (format %1)")
                                           .arg(version)};
                return std::nullopt;
            }
            marked = true;
            continue;
        }
        // The line is recorded before readLine so it is in place when readObject adds the object.
        if (words.first() == ObjectWord)
            m_objectLines.append(lineNumber);
        if (!readLine(words)) {
            problem = {lineNumber, m_problem};
            return std::nullopt;
        }
    }
    // Reached for an empty file or one holding only blank and comment lines.
    if (!marked) {
        problem = {0, QStringLiteral("it is empty")};
        return std::nullopt;
    }
    // Kinds and objects are checked only after every line is read, so object lines may come before
    // the kind lines they use.
    if (const auto kinds = GameRules::kindsProblem(m_data.kinds)) {
        problem = {0, *kinds};
        return std::nullopt;
    }
    for (std::size_t i = 0; i < m_data.objects.size(); ++i) {
        if (const auto bad = GameRules::objectProblem(m_data.objects[i], m_data.kinds)) {
            problem = {m_objectLines[qsizetype(i)], QStringLiteral("the object: ") + *bad};
            return std::nullopt;
        }
    }
    return std::move(m_data);
}

bool Reader::readLine(const QList<QByteArrayView> &words)
{
    const QByteArrayView word = words.first();
    if (word == FlagsWord)
        return readFlags(words);
    if (word == TileWord)
        return readTile(words);
    if (word == KindWord)
        return readKind(words);
    if (word == ObjectWord)
        return readObject(words);
    return fail(QStringLiteral("\"%1\" is not a word of the format")
                    .arg(QString::fromUtf8(word.data(), word.size())));
}

// Base 0 lets the word's prefix choose: "0x05" is 5, "010" is octal 8, "12" is decimal. encode
// writes flags in hex and everything else in plain decimal, so its output reads back the same.
std::optional<int> Reader::number(QByteArrayView word, int lowest, int highest, const QString &what)
{
    bool ok = false;
    const int value = word.toByteArray().toInt(&ok, 0);
    if (!ok || value < lowest || value > highest) {
        fail(QStringLiteral("%1 must be a number from %2 to %3").arg(what).arg(lowest).arg(highest));
        return std::nullopt;
    }
    return value;
}

// A later "flags" line replaces the names from an earlier one. The names are checked at once, so
// the problem carries this line's number.
bool Reader::readFlags(const QList<QByteArrayView> &words)
{
    if (words.size() != GameRules::FlagCount + 1)
        return fail(QStringLiteral("\"flags\" names exactly %1 flags").arg(GameRules::FlagCount));
    for (int flag = 0; flag < GameRules::FlagCount; ++flag)
        m_data.flagNames[flag] = QString::fromUtf8(words[flag + 1]);
    if (const auto bad = GameRules::flagNamesProblem(m_data.flagNames))
        return fail(*bad);
    return true;
}

// Example: "tile 12 0x05" sets flags 0 and 2 of tile 12. Tiles with no line keep all flags clear.
bool Reader::readTile(const QList<QByteArrayView> &words)
{
    if (words.size() != 3)
        return fail(QStringLiteral("\"tile\" gives a tile number and its flags"));
    const auto tile = number(words[1], 0, GameRules::TileCount - 1, QStringLiteral("A tile"));
    if (!tile)
        return false;
    const auto flags = number(words[2], 0, 255, QStringLiteral("A tile's flags"));
    if (!flags)
        return false;
    if (m_tiles.contains(*tile))
        return fail(QStringLiteral("tile %1 is given twice").arg(*tile));
    m_tiles.insert(*tile);
    m_data.attributes[*tile] = static_cast<std::uint8_t>(*flags);
    return true;
}

// The name is not checked here; kindsProblem checks it once the file has been read.
bool Reader::readKind(const QList<QByteArrayView> &words)
{
    if (words.size() < 4)
        return fail(QStringLiteral("\"kind\" gives an id, a name and a colour"));
    ObjectKind kind;
    const auto id = number(words[1], 0, 255, QStringLiteral("A kind's id"));
    if (!id)
        return false;
    kind.id = static_cast<std::uint8_t>(*id);
    kind.name = QString::fromUtf8(words[2]);
    kind.colour = QColor(QString::fromUtf8(words[3]));
    // Both tests are needed because QColor also parses colour names such as "red", which the
    // format does not allow.
    if (!kind.colour.isValid() || !words[3].startsWith('#'))
        return fail(QStringLiteral("A kind's colour is written #rrggbb"));
    for (qsizetype i = 4; i < words.size(); ++i) {
        // Split at the first '=': "hp=10" gives hp with default 10. "a=b=3" fails because "b=3" is
        // not a number, and "=5" leaves an empty name that kindsProblem refuses later.
        const qsizetype equals = words[i].indexOf('=');
        if (equals < 0)
            return fail(QStringLiteral("A kind's property is written name=default"));
        const auto value =
            number(words[i].sliced(equals + 1), 0, 255, QStringLiteral("A property's default"));
        if (!value)
            return false;
        kind.properties.push_back({QString::fromUtf8(words[i].first(equals)),
                                   static_cast<std::uint8_t>(*value)});
    }
    m_data.kinds.push_back(std::move(kind));
    return true;
}

bool Reader::readObject(const QList<QByteArrayView> &words)
{
    if (words.size() < 4)
        return fail(QStringLiteral("\"object\" gives a kind id, x and y"));
    // Checked before parsing, so the object after the MaxObjects-th is refused whatever it says.
    if (m_data.objects.size() >= GameRules::MaxObjects)
        return fail(QStringLiteral("there are more than %1 objects").arg(GameRules::MaxObjects));
    const auto kind = number(words[1], 0, 255, QStringLiteral("An object's kind"));
    // Each number is read only if the one before it parsed, so the message names the first bad
    // word. The 0–65535 range is only a first check; objectProblem narrows positions to the grid.
    const auto x = kind ? number(words[2], 0, 65535, QStringLiteral("An object's x")) : std::nullopt;
    const auto y = x ? number(words[3], 0, 65535, QStringLiteral("An object's y")) : std::nullopt;
    if (!y)
        return false;
    MapObject object{QPoint(*x, *y), static_cast<std::uint8_t>(*kind), {}};
    for (qsizetype i = 4; i < words.size(); ++i) {
        const auto value = number(words[i], 0, 255, QStringLiteral("A property's value"));
        if (!value)
            return false;
        object.values.push_back(static_cast<std::uint8_t>(*value));
    }
    m_data.objects.push_back(std::move(object));
    return true;
}

} // namespace

// Example: "level.MAP" gives "level.gamedata", while "level" and "level.bin" get ".gamedata"
// appended.
QString pathBeside(const QString &mapPath)
{
    if (mapPath.endsWith(MapSuffix, Qt::CaseInsensitive))
        return mapPath.chopped(MapSuffix.size()) + DataSuffix;
    return mapPath + DataSuffix;
}

// The reserve is only an estimate of size. Names are written unquoted, so they must already be
// valid names, or a space in one would split it into several words on reading.
QByteArray encode(const GameData &data)
{
    QByteArray out;
    out.reserve(256 + qsizetype(data.objects.size()) * 24);
    out += Mark + ' ' + QByteArray::number(Version) + '\n';
    out += FlagsWord;
    for (const QString &name : data.flagNames)
        out += ' ' + name.toUtf8();
    out += '\n';
    for (int tile = 0; tile < GameRules::TileCount; ++tile) {
        if (data.attributes[tile] == 0)
            continue;
        out += TileWord;
        appendNumber(out, tile);
        // Flags are written as two hex digits: 5 becomes "0x05", 200 becomes "0xc8".
        out += " 0x" + QByteArray::number(data.attributes[tile], 16).rightJustified(2, '0') + '\n';
    }
    for (const ObjectKind &kind : data.kinds) {
        out += KindWord;
        appendNumber(out, kind.id);
        out += ' ' + kind.name.toUtf8() + ' ' + colourText(kind.colour);
        for (const KindProperty &property : kind.properties)
            out += ' ' + property.name.toUtf8() + '=' + QByteArray::number(property.defaultValue);
        out += '\n';
    }
    for (const MapObject &object : data.objects) {
        out += ObjectWord;
        appendNumber(out, object.kind);
        appendNumber(out, object.position.x());
        appendNumber(out, object.position.y());
        for (const std::uint8_t value : object.values)
            appendNumber(out, value);
        out += '\n';
    }
    return out;
}

std::optional<GameData> decode(QByteArrayView text, QString *problem)
{
    Problem found;
    Reader reader;
    std::optional<GameData> data = reader.read(text, found);
    if (!data && problem)
        *problem = found.line > 0 ? QStringLiteral("line %1: %2").arg(found.line).arg(found.what)
                                  : found.what;
    return data;
}

} // namespace GameDataFile
