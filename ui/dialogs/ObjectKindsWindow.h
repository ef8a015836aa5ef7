// SPDX-License-Identifier: MIT
#pragma once

#include "core/gamedata/GameData.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class EditorState;
class MessageBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
struct GameDataChange;

// Tools > Object Kinds: the kinds of objects the map's game knows. The list
// shows them; the one selected is what Draw > Objects places. The fields
// edit a copy (name, id, colour and up to eight named byte properties with
// their defaults) that Apply gives the map as one undo step, or refuses with
// the reason; removing kinds that objects use asks first and says how many
// objects go with them.
class ObjectKindsWindow : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("Object Kinds");
    static inline const QString NewKindName = QStringLiteral("kind%1");
    static inline const QString NewPropertyName = QStringLiteral("property%1");
    static inline const QString NameHeader = QStringLiteral("Property");
    static inline const QString DefaultHeader = QStringLiteral("Default");
    static inline const QString RemovePrompt =
        QStringLiteral("Removing %1 also removes %2 on the map. Remove?");
    static inline const QString OneObject = QStringLiteral("1 object");
    static inline const QString ManyObjects = QStringLiteral("%1 objects");
    static inline const QString ChooseColourTitle = QStringLiteral("Colour of the kind");

    ObjectKindsWindow(EditorState &state, MessageBox &messages, QWidget *parent = nullptr);

    // Gives the map the kinds as edited; returns whether they were kept.
    bool apply();

Q_SIGNALS:
    // A kind was selected in the list: objects placed from now on are of it.
    void kindChosen(std::uint8_t id);

private:
    void build();
    void reload();
    void showKind(int row);
    void addKind();
    void removeKind();
    void addProperty();
    void removeProperty();
    void chooseColour();
    void takeFields();
    void takeProperties();
    ObjectKind *current();
    bool confirmRemovals();

    EditorState &m_state;
    MessageBox &m_messages;
    // The kinds as edited, and the id each had in the map (none when new).
    std::vector<ObjectKind> m_kinds;
    std::vector<std::optional<std::uint8_t>> m_origins;
    bool m_showing = false;

    QListWidget *m_list = nullptr;
    QLineEdit *m_name = nullptr;
    QSpinBox *m_id = nullptr;
    QPushButton *m_colour = nullptr;
    QTableWidget *m_properties = nullptr;
    QPushButton *m_addProperty = nullptr;
};
