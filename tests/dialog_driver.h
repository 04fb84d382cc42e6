#ifndef DIALOG_DRIVER_H
#define DIALOG_DRIVER_H

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// Drives the options dialog's widgets the way a user does.
class DialogDriver
{
public:
    explicit DialogDriver(QDialog *dialog) : m_dialog(dialog) {}

    template<typename T>
    T *widget(const char *name) const
    {
        T *w = m_dialog->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s in the dialog", name);
        return w;
    }

    // Clicks a check box on its indicator until it shows the wanted state.
    void tick(const char *name, bool ticked = true) const
    {
        QCheckBox *box = widget<QCheckBox>(name);
        if (box->isChecked() == ticked)
            return;
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect clickable = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, clickable.center());
    }

    // Picks an item with the keyboard: Home, then Down until it shows.
    void pick(const char *name, const QString &text) const
    {
        QComboBox *combo = widget<QComboBox>(name);
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < combo->count() && combo->currentText() != text; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }

    void click(const char *name) const
    {
        QTest::mouseClick(widget<QPushButton>(name), Qt::LeftButton);
    }

    void confirm() const { click("pushButton_confirm"); }

private:
    QDialog *m_dialog;
};

#endif // DIALOG_DRIVER_H
