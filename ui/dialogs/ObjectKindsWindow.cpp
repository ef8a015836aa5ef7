// SPDX-License-Identifier: MIT
#include "ui/dialogs/ObjectKindsWindow.h"

#include "core/edit/ObjectEdits.h"
#include "core/state/EditorState.h"
#include "host/MessageBox.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr int LargestByte = 255;
// New kinds take these colours in turn, so their markers tell them apart.
const std::array<QColor, 6> NewKindColours{QColor(255, 128, 0), QColor(0, 160, 255),
                                           QColor(0, 200, 80),  QColor(230, 40, 200),
                                           QColor(255, 220, 0), QColor(160, 80, 255)};

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    made->setAutoDefault(false);
    return made;
}

} // namespace

// Builds the widgets, fills them from the map's kinds and reloads each time the game data's kinds
// change; a reload replaces m_kinds, so edits not yet applied are lost then.
ObjectKindsWindow::ObjectKindsWindow(EditorState &state, MessageBox &messages, QWidget *parent)
    : QDialog(parent), m_state(state), m_messages(messages)
{
    setObjectName(QStringLiteral("objectKindsWindow"));
    setWindowTitle(Title);
    build();
    reload();
    connect(&state.gameData, &GameDataModel::changed, this, [this](const GameDataChange &change) {
        if (change.has(GameDataChange::Kinds))
            reload();
    });
}

// The kind list with Add and Remove on the left, the chosen kind's fields and property table on
// the right, and Apply and Close under both.
void ObjectKindsWindow::build()
{
    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);

    auto *listSide = new QVBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("kindList"));
    listSide->addWidget(m_list);
    auto *listButtons = new QHBoxLayout;
    QPushButton *add = button("addKindButton", QStringLiteral("&Add"), this);
    QPushButton *remove = button("removeKindButton", QStringLiteral("&Remove"), this);
    listButtons->addWidget(add);
    listButtons->addWidget(remove);
    listSide->addLayout(listButtons);
    columns->addLayout(listSide);

    auto *kindSide = new QVBoxLayout;
    auto *form = new QFormLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("kindName"));
    m_name->setMaxLength(GameRules::MaxNameLength);
    m_id = new QSpinBox(this);
    m_id->setObjectName(QStringLiteral("kindId"));
    m_id->setRange(0, LargestByte);
    m_colour = button("kindColour", QString(), this);
    form->addRow(QStringLiteral("&Name:"), m_name);
    form->addRow(QStringLiteral("&Id:"), m_id);
    form->addRow(QStringLiteral("&Colour:"), m_colour);
    kindSide->addLayout(form);
    // Two columns: the property's name as text and its default as an int in the edit role, so the
    // table edits the default with a number editor.
    m_properties = new QTableWidget(0, 2, this);
    m_properties->setObjectName(QStringLiteral("propertyTable"));
    m_properties->setHorizontalHeaderLabels({NameHeader, DefaultHeader});
    m_properties->horizontalHeader()->setStretchLastSection(true);
    m_properties->verticalHeader()->hide();
    kindSide->addWidget(m_properties);
    auto *propertyButtons = new QHBoxLayout;
    m_addProperty = button("addPropertyButton", QStringLiteral("Add &Property"), this);
    QPushButton *removeProperty =
        button("removePropertyButton", QStringLiteral("Remo&ve Property"), this);
    propertyButtons->addWidget(m_addProperty);
    propertyButtons->addWidget(removeProperty);
    kindSide->addLayout(propertyButtons);
    columns->addLayout(kindSide);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Apply)->setObjectName(QStringLiteral("applyButton"));
    layout->addWidget(buttons);

    // Choosing a row shows that kind; while m_showing is set, showKind ignores the row changes
    // that the list's own filling and emptying cause.
    connect(m_list, &QListWidget::currentRowChanged, this, &ObjectKindsWindow::showKind);
    connect(add, &QPushButton::clicked, this, &ObjectKindsWindow::addKind);
    connect(remove, &QPushButton::clicked, this, &ObjectKindsWindow::removeKind);
    connect(m_addProperty, &QPushButton::clicked, this, &ObjectKindsWindow::addProperty);
    connect(removeProperty, &QPushButton::clicked, this, &ObjectKindsWindow::removeProperty);
    connect(m_colour, &QPushButton::clicked, this, &ObjectKindsWindow::chooseColour);
    // textEdited does not fire for setText from showKind, but valueChanged does fire for setValue,
    // which is why takeFields also checks m_showing.
    connect(m_name, &QLineEdit::textEdited, this, &ObjectKindsWindow::takeFields);
    connect(m_id, &QSpinBox::valueChanged, this, &ObjectKindsWindow::takeFields);
    // itemChanged also fires for each setItem in showKind; m_showing keeps those from writing half
    // a table back into the kind.
    connect(m_properties, &QTableWidget::itemChanged, this, &ObjectKindsWindow::takeProperties);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &ObjectKindsWindow::apply);
    // Close has the reject role, so it closes the window without applying.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
}

// Replaces the edited copy with the map's kinds and makes each kind's origin its own id, so that
// all of them count as kept. The selection keeps its row where it can: row 4 with 3 kinds left
// becomes row 2, and no selection becomes row 0.
void ObjectKindsWindow::reload()
{
    const int row = std::max(0, m_list->currentRow());
    m_kinds = m_state.gameData.data().kinds;
    m_origins.clear();
    for (const ObjectKind &kind : m_kinds)
        m_origins.push_back(kind.id);
    // The list emits row changes while it is cleared and refilled; they are ignored here and the
    // kind is shown once at the end.
    m_showing = true;
    m_list->clear();
    for (const ObjectKind &kind : m_kinds)
        m_list->addItem(kind.name);
    m_showing = false;
    // setCurrentRow emits nothing when the row stays the same, so showKind is also called
    // directly.
    m_list->setCurrentRow(m_kinds.empty() ? -1 : std::min(row, int(m_kinds.size()) - 1));
    showKind(m_list->currentRow());
}

// A pointer into m_kinds, which a push_back or erase makes invalid; callers use it before they
// change the vector.
ObjectKind *ObjectKindsWindow::current()
{
    const int row = m_list->currentRow();
    return row >= 0 && row < int(m_kinds.size()) ? &m_kinds[std::size_t(row)] : nullptr;
}

// Fills the fields from current(); row is used only to look up the kind's origin. The fields are
// disabled while no kind is chosen.
void ObjectKindsWindow::showKind(int row)
{
    if (m_showing)
        return;
    const ObjectKind *kind = current();
    m_showing = true;
    m_name->setEnabled(kind);
    m_id->setEnabled(kind);
    m_colour->setEnabled(kind);
    m_properties->setEnabled(kind);
    m_name->setText(kind ? kind->name : QString());
    m_id->setValue(kind ? kind->id : 0);
    m_colour->setText(kind ? kind->colour.name() : QString());
    m_colour->setStyleSheet(kind ? QStringLiteral("background-color: %1").arg(kind->colour.name())
                                 : QString());
    // The table is rebuilt from the kind's properties on every call, in their order, so a table
    // row is also the property's index.
    m_properties->setRowCount(0);
    if (kind) {
        for (const KindProperty &property : kind->properties) {
            const int at = m_properties->rowCount();
            m_properties->insertRow(at);
            m_properties->setItem(at, 0, new QTableWidgetItem(property.name));
            auto *value = new QTableWidgetItem;
            value->setData(Qt::EditRole, int(property.defaultValue));
            m_properties->setItem(at, 1, value);
        }
    }
    // Add Property turns off at the limit; addProperty checks the limit again.
    m_addProperty->setEnabled(kind && int(kind->properties.size()) < GameRules::MaxKindProperties);
    m_showing = false;
    // kindChosen carries the id the kind has in the map, not the edited one; a new kind emits
    // nothing until it has been applied.
    if (kind && row >= 0 && m_origins[std::size_t(row)])
        Q_EMIT kindChosen(*m_origins[std::size_t(row)]);
}

// Either field's edit writes both the name and the id, and the list row follows the new name.
void ObjectKindsWindow::takeFields()
{
    ObjectKind *kind = current();
    if (m_showing || !kind)
        return;
    kind->name = m_name->text();
    // The spin box's 0..255 range makes this cast exact.
    kind->id = std::uint8_t(m_id->value());
    m_list->currentItem()->setText(kind->name);
}

// Rebuilds the kind's properties from the whole table. The editor has no bounds, so a default of
// 300 becomes 255 and -5 becomes 0; a missing cell gives an empty name or 0.
void ObjectKindsWindow::takeProperties()
{
    ObjectKind *kind = current();
    if (m_showing || !kind)
        return;
    kind->properties.clear();
    for (int row = 0; row < m_properties->rowCount(); ++row) {
        const QTableWidgetItem *name = m_properties->item(row, 0);
        const QTableWidgetItem *value = m_properties->item(row, 1);
        const int number =
            value ? std::clamp(value->data(Qt::EditRole).toInt(), 0, LargestByte) : 0;
        kind->properties.push_back({name ? name->text() : QString(), std::uint8_t(number)});
    }
}

// Adds one kind with the first free id, a numbered name and the next colour, then selects it.
void ObjectKindsWindow::addKind()
{
    // The smallest id and the first numbered name that no kind has.
    int id = 0;
    // With ids 0, 1 and 3 taken, id becomes 2.
    while (std::any_of(m_kinds.begin(), m_kinds.end(),
                       [&](const ObjectKind &kind) { return kind.id == id; }))
        ++id;
    // Once all 256 ids are taken, nothing is added.
    if (id > LargestByte)
        return;
    // Counting starts at the kind count plus one: with kind1 and kind3, number starts at 3, finds
    // it taken, and gives kind4.
    int number = int(m_kinds.size()) + 1;
    while (std::any_of(m_kinds.begin(), m_kinds.end(), [&](const ObjectKind &kind) {
        return kind.name == NewKindName.arg(number);
    }))
        ++number;
    // The colours go round by kind count, so the seventh kind gets the first colour again.
    const QColor colour = NewKindColours[m_kinds.size() % NewKindColours.size()];
    m_kinds.push_back({NewKindName.arg(number), std::uint8_t(id), colour, {}});
    // No origin marks the kind as new, with no objects in the map to keep.
    m_origins.push_back(std::nullopt);
    // The row change from addItem is ignored; setCurrentRow then shows the new kind.
    m_showing = true;
    m_list->addItem(m_kinds.back().name);
    m_showing = false;
    m_list->setCurrentRow(int(m_kinds.size()) - 1);
}

// Takes the kind out of both vectors at the same index, which keeps kinds and origins paired; the
// map and its objects change only at Apply.
void ObjectKindsWindow::removeKind()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    m_kinds.erase(m_kinds.begin() + row);
    m_origins.erase(m_origins.begin() + row);
    // takeItem moves the current row and emits the change while the item is being removed; that
    // change is ignored and the new current row is shown afterwards.
    m_showing = true;
    delete m_list->takeItem(row);
    m_showing = false;
    showKind(m_list->currentRow());
}

void ObjectKindsWindow::addProperty()
{
    ObjectKind *kind = current();
    if (!kind || int(kind->properties.size()) >= GameRules::MaxKindProperties)
        return;
    // The new name is numbered by the property count: with two properties it is property3.
    kind->properties.push_back({NewPropertyName.arg(kind->properties.size() + 1), 0});
    // Rebuilding the table also updates whether Add Property is enabled.
    showKind(m_list->currentRow());
}

void ObjectKindsWindow::removeProperty()
{
    ObjectKind *kind = current();
    const int row = m_properties->currentRow();
    if (!kind || row < 0 || row >= int(kind->properties.size()))
        return;
    kind->properties.erase(kind->properties.begin() + row);
    showKind(m_list->currentRow());
}

void ObjectKindsWindow::chooseColour()
{
    ObjectKind *kind = current();
    if (!kind)
        return;
    // A cancelled colour dialog gives an invalid colour, which leaves the kind unchanged.
    const QColor chosen = QColorDialog::getColor(kind->colour, this, ChooseColourTitle);
    if (!chosen.isValid())
        return;
    kind->colour = chosen;
    showKind(m_list->currentRow());
}

// A map kind whose id is no longer any origin is being removed. Its objects are counted: removing
// kinds with 3 and 1 objects asks about 4 objects. Returns true when no object would be lost.
bool ObjectKindsWindow::confirmRemovals()
{
    QStringList names;
    int objects = 0;
    for (const ObjectKind &kind : m_state.gameData.data().kinds) {
        if (std::find(m_origins.begin(), m_origins.end(), kind.id) != m_origins.end())
            continue;
        const int count = ObjectEdits::objectsOfKind(m_state, kind.id);
        if (count == 0)
            continue;
        names << kind.name;
        objects += count;
    }
    if (objects == 0)
        return true;
    const QString prompt = RemovePrompt.arg(names.join(QStringLiteral(", ")),
                                            objects == 1 ? OneObject : ManyObjects.arg(objects));
    return m_messages.show(prompt, MessageBox::Buttons::YesNo) == MessageBox::Answer::Yes;
}

// Checks the kinds first, then asks about objects that would be lost, and only then hands kinds
// and origins to the map as one edit. The reload after it makes the applied ids the new origins.
bool ObjectKindsWindow::apply()
{
    if (const auto problem = GameRules::kindsProblem(m_kinds)) {
        m_messages.show(*problem);
        return false;
    }
    if (!confirmRemovals())
        return false;
    ObjectEdits::setKinds(m_state, m_kinds, m_origins);
    reload();
    return true;
}
