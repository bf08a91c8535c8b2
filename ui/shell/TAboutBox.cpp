/*
 * Builds a fixed 177×123 About dialog laid out with absolute geometry: a sunken panel holding
 * three labels, and an OK button that accepts the dialog.
 */
#include "ui/shell/TAboutBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/shell/FormFonts.h"

namespace varnok {

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("バージョン情報"));
    setFixedSize(177, 123);
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A margin of 8 on each side: 8 + 161 + 8 = 177, the dialog's width.
    Panel1->setGeometry(8, 8, 161, 81);

    ProductName = new QLabel(QStringLiteral("Varnok"), Panel1);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    // Only the product name is bold, at 13 px; the version label keeps the dialog's 11 px font.
    ProductName->setFont(JapaneseGothic(13, true));
    ProductName->setGeometry(16, 12, 127, 16);

    Version = new QLabel(
        tr("Version %1 (%2)").arg(QStringLiteral(VARNOK_VERSION), QStringLiteral(VARNOK_RELEASE)),
        Panel1);
    Version->setObjectName(QStringLiteral("Version"));
    Version->setGeometry(16, 36, 137, 16);

    Copyright = new QLabel(tr("© 2026 Varnok 開発チーム"), Panel1);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Copyright->setFont(JapaneseGothic(11));
    Copyright->setGeometry(16, 60, 137, 14);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // Centred horizontally: (177 − 65) / 2 = 56.
    OKButton->setGeometry(56, 98, 65, 19);
    // Default and focused, so Enter presses it as soon as the box opens.
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace varnok
