// SPDX-License-Identifier: MIT
#include "ui/dialogs/ObjectValuesDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Property values are bytes; the spin box range makes the cast in values() exact.
constexpr int LargestValue = 255;

} // namespace

// One spin box per property. When values is shorter than the property list, for example after the
// kind gained a property, the missing ones start at the property's default; extra values are
// ignored.
ObjectValuesDialog::ObjectValuesDialog(const ObjectKind &kind,
                                       const std::vector<std::uint8_t> &values, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("objectValuesDialog"));
    setWindowTitle(Title);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Heading.arg(kind.name), this));
    auto *form = new QFormLayout;
    for (std::size_t i = 0; i < kind.properties.size(); ++i) {
        auto *box = new QSpinBox(this);
        box->setObjectName(kind.properties[i].name);
        box->setRange(0, LargestValue);
        box->setValue(i < values.size() ? values[i] : kind.properties[i].defaultValue);
        form->addRow(kind.properties[i].name, box);
        // The boxes stay in the kind's property order, so values() returns one value per property
        // in that order.
        m_boxes.push_back(box);
    }
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::vector<std::uint8_t> ObjectValuesDialog::values() const
{
    std::vector<std::uint8_t> values;
    for (const QSpinBox *box : m_boxes)
        values.push_back(std::uint8_t(box->value()));
    return values;
}

// Runs the dialog modally and gives its values only when OK closes it.
std::optional<std::vector<std::uint8_t>>
ObjectValuesDialog::ask(const ObjectKind &kind, const std::vector<std::uint8_t> &values,
                        QWidget *parent)
{
    ObjectValuesDialog dialog(kind, values, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}
