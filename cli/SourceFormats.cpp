// SPDX-License-Identifier: MIT
#include "cli/SourceFormats.h"

#include "core/files/ValueTexts.h"

#include <QList>
#include <QSet>

#include <algorithm>

namespace SourceFormats {

namespace {

struct Macro
{
    QByteArray name;
    QByteArray value;
};

// The cast keeps negative chars from printing with a sign; 10 gives "0x0a".
QByteArray hexByte(char value)
{
    return "0x" + QByteArray::number(static_cast<std::uint8_t>(value), 16).rightJustified(2, '0');
}

// The u suffix makes the literal unsigned in C: 12 gives "12u".
QByteArray unsignedNumber(qsizetype value)
{
    return QByteArray::number(value) + 'u';
}

// For symbol "map" split into screens, block 3 gives MAP_3_SIZE, or MAP_3_PACKED_SIZE when packed.
QByteArray sizeMacro(const Data &data, std::size_t index)
{
    return data.label(index).toUpper() + (data.packed ? "_PACKED_SIZE" : "_SIZE");
}

// The size each array is declared with in the header.
QByteArray declaredSize(const Data &data, std::size_t index)
{
    // Unpacked grid blocks all have width times height cells, so they share SYMBOL_SIZE; otherwise
    // each array uses its own size macro, which sizeMacros defines in exactly these cases.
    return data.grid && !data.packed ? data.symbol.toUpper() + "_SIZE" : sizeMacro(data, index);
}

std::vector<Macro> constantMacros(const Data &data)
{
    std::vector<Macro> macros;
    // A constant with bits is written as one hex byte from the low 8 bits of its value, 5 giving
    // "0x05u"; any other as a decimal number.
    for (const Constant &constant : data.constants)
        macros.push_back({constant.name.toUpper(),
                          constant.bits ? hexByte(static_cast<char>(constant.value)) + 'u'
                                        : unsignedNumber(constant.value)});
    return macros;
}

std::vector<Macro> sizeMacros(const Data &data)
{
    const QByteArray macro = data.symbol.toUpper();
    std::vector<Macro> macros;
    if (data.grid) {
        macros.push_back({macro + "_WIDTH", unsignedNumber(data.blockCells.width())});
        macros.push_back({macro + "_HEIGHT", unsignedNumber(data.blockCells.height())});
        macros.push_back({macro + "_SIZE", unsignedNumber(qsizetype(data.blockCells.width()) *
                                                          data.blockCells.height())});
    }
    if (data.split) {
        macros.push_back({macro + "_SCREENS", unsignedNumber(qsizetype(data.blocks.size()))});
        macros.push_back({macro + "_SCREENS_ACROSS", unsignedNumber(data.screens.width())});
        macros.push_back({macro + "_SCREENS_DOWN", unsignedNumber(data.screens.height())});
    }
    // Per-block size macros are made exactly when declaredSize refers to them.
    if (data.packed || !data.grid)
        for (std::size_t i = 0; i < data.blocks.size(); ++i)
            macros.push_back({sizeMacro(data, i), unsignedNumber(data.blocks[i].size())});
    return macros;
}

QByteArray guardOf(const Data &data)
{
    return data.symbol.toUpper() + "_H_INCLUDED";
}

QByteArray defines(const std::vector<Macro> &macros)
{
    QByteArray text;
    for (const Macro &macro : macros)
        text += "#define " + macro.name + ' ' + macro.value + '\n';
    return text;
}

// The first name of names that an earlier one already is, compared in any
// case or exactly.
QByteArray firstRepeated(const QList<QByteArray> &names, bool anyCase)
{
    QSet<QByteArray> seen;
    for (const QByteArray &name : names) {
        const QByteArray key = anyCase ? name.toLower() : name;
        if (seen.contains(key))
            return name;
        seen.insert(key);
    }
    return {};
}

} // namespace

// Unsplit data uses the symbol itself; split data adds each block's index, as in level_0, level_1.
QByteArray Data::label(std::size_t index) const
{
    return !split ? symbol : symbol + '_' + QByteArray::number(static_cast<qulonglong>(index));
}

QByteArray Data::comment() const
{
    // A line break in a file name would end the comment early, and "*/"
    // would end a C comment.
    QString printable = mapName;
    // Control characters, line breaks among them, become "?".
    for (QChar &c : printable)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    printable.replace(QStringLiteral("*/"), QStringLiteral("*?"));
    return (printable + QStringLiteral(": ") + summary).toUtf8();
}

// Breaks a block into source lines: a packed block is one line, otherwise blockLines gives the
// lengths and lineLength covers any lines after them, and each line longer than ValuesPerLine is
// split into pieces of that many plus a shorter rest.
std::vector<QByteArrayView> lines(const Data &data, std::size_t index)
{
    const QByteArray &block = data.blocks[index];
    std::vector<qsizetype> lengths;
    if (data.packed)
        lengths.push_back(block.size());
    else if (index < data.blockLines.size())
        lengths = data.blockLines[index];
    std::vector<QByteArrayView> result;
    qsizetype start = 0;
    for (std::size_t n = 0; start < block.size(); ++n) {
        const qsizetype lineLength = n < lengths.size() ? lengths[n] : data.lineLength;
        // The lengths must fit inside the block, because sliced does not clip past its end.
        const QByteArrayView line = QByteArrayView(block).sliced(start, lineLength);
        start += lineLength;
        for (qsizetype at = 0; at < line.size(); at += ValuesPerLine)
            result.push_back(line.sliced(at, std::min<qsizetype>(ValuesPerLine, line.size() - at)));
    }
    return result;
}

// Assembler names (constants and labels) are compared in any case, C names (guard, labels and
// macros) exactly; an assembler clash is reported before a C one, and an empty result means none.
QByteArray nameGivenTwice(const Data &data)
{
    QList<QByteArray> assembler;
    // The guard is a macro too, so a label or macro of the same name would clash with it.
    QList<QByteArray> c = {guardOf(data)};
    for (const Constant &constant : data.constants)
        assembler.append(constant.name);
    for (std::size_t i = 0; i < data.blocks.size(); ++i) {
        assembler.append(data.label(i));
        c.append(data.label(i));
    }
    for (const std::vector<Macro> &macros : {constantMacros(data), sizeMacros(data)})
        for (const Macro &macro : macros)
            c.append(macro.name);
    const QByteArray twice = firstRepeated(assembler, true);
    return twice.isEmpty() ? firstRepeated(c, false) : twice;
}

CSource writeC(const Data &data)
{
    // The header holds the comment, guard, constant and size macros and extern declarations
    // wrapped in extern "C" for C++; the source defines each array with its size written as a
    // number.
    const QByteArray guard = guardOf(data);

    CSource out;
    QByteArray &h = out.header;
    h = "/* " + data.comment() + " */\n";
    h += "#ifndef " + guard + "\n#define " + guard + "\n\n";
    // A blank line follows the constant macros only when there are any.
    if (!data.constants.empty())
        h += defines(constantMacros(data)) + '\n';
    h += defines(sizeMacros(data));
    h += "\n#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n";
    // The header sizes the arrays with macros and the source with numbers; both come from the same
    // blocks, so they agree.
    for (std::size_t i = 0; i < data.blocks.size(); ++i)
        h += "extern const unsigned char " + data.label(i) + '[' + declaredSize(data, i) + "];\n";
    h += "\n#ifdef __cplusplus\n}\n#endif\n\n#endif\n";

    QByteArray &c = out.source;
    c = "/* " + data.comment() + " */\n";
    const ValueTexts hexBytes(hexByte);
    for (std::size_t i = 0; i < data.blocks.size(); ++i) {
        const QByteArray &block = data.blocks[i];
        const QByteArray declaration = "const unsigned char " + data.label(i) + '[' +
                                       unsignedNumber(block.size()) + ']';
        // The extern declaration gives the const array external linkage when compiled as C++,
        // where a const at namespace scope would otherwise be internal.
        c += "\nextern " + declaration + ";\n" + declaration + " = {\n";
        const std::vector<QByteArrayView> parts = lines(data, i);
        for (std::size_t line = 0; line < parts.size(); ++line) {
            c += "    ";
            hexBytes.appendJoined(c, parts[line], ", ");
            // The last line of an array has no trailing comma.
            c += line + 1 < parts.size() ? ",\n" : "\n";
        }
        c += "};\n";
    }
    return out;
}

} // namespace SourceFormats
