// SPDX-License-Identifier: MIT
#pragma once

#include "core/gamedata/GameData.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

class QSpinBox;

// An object's property values: one spin box of 0..255 per property of its
// kind, named after the property, in the kind's order.
class ObjectValuesDialog : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("Object Properties");
    static inline const QString Heading = QStringLiteral("Properties of this %1:");

    ObjectValuesDialog(const ObjectKind &kind, const std::vector<std::uint8_t> &values,
                       QWidget *parent = nullptr);

    std::vector<std::uint8_t> values() const;

    // Asks for new values; nothing when the dialog is cancelled.
    static std::optional<std::vector<std::uint8_t>>
    ask(const ObjectKind &kind, const std::vector<std::uint8_t> &values, QWidget *parent);

private:
    std::vector<QSpinBox *> m_boxes;
};
