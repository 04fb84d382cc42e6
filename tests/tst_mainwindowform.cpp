/*
 * Checks the form class Ui_MainWindow by itself: setupUi is run on a bare QMainWindow, then names,
 * size, title, actions, tool bar order, the layout tree of the central area and the placeholder
 * row are compared with fixed values. init builds a new host for each test and cleanup deletes it,
 * which also invalidates the widget pointers kept in m_ui. The last test installs
 * MarkingTranslator during setupUi to show that every visible text is translated in the MainWindow
 * context.
 */
#include "marking_translator.h"
#include "ui_mainwindow.h"

#include <QDockWidget>
#include <QTest>

namespace {

// Gathers the object names of the actions in the given order.
QStringList objectNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (const QAction *action : actions)
        names << action->objectName();
    return names;
}

// Gathers the visible texts of the actions in the given order.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result << action->text();
    return result;
}

} // namespace

class tst_MainWindowForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void hostNameSizeAndTitle();
    void hostKeepsItsName();
    void actionsCreatedInOrderAndShownInToolBarOrder();
    void nothingAddedToActionsOrWindow();
    void centralAreaTree();
    void columnsFromTheLeftAndCreationOrder();
    void placeholderRow();
    void textsGoThroughTranslationUnderMainWindow();

private:
    QMainWindow *m_host = nullptr;
    // Holds pointers to widgets owned by m_host; they are valid only between init and cleanup, and
    // each init overwrites them.
    Ui_MainWindow m_ui;
};

void tst_MainWindowForm::init()
{
    m_host = new QMainWindow;
    m_ui.setupUi(m_host);
}

void tst_MainWindowForm::cleanup()
{
    delete m_host;
    m_host = nullptr;
}

void tst_MainWindowForm::hostNameSizeAndTitle()
{
    QCOMPARE(m_host->objectName(), "MainWindow");
    // The size set by the form, checked before the window is shown.
    QCOMPARE(m_host->size(), QSize(752, 602));
    QCOMPARE(m_host->windowTitle(), "Tallyfold");
}

void tst_MainWindowForm::hostKeepsItsName()
{
    // setupUi must keep a name the host already has instead of overwriting it.
    QMainWindow named;
    named.setObjectName("main");
    Ui_MainWindow ui;
    ui.setupUi(&named);
    QCOMPARE(named.objectName(), "main");
}

void tst_MainWindowForm::actionsCreatedInOrderAndShownInToolBarOrder()
{
    // Direct child actions come back in creation order, which differs from the tool bar order
    // checked below.
    const QList<QAction *> created = m_host->findChildren<QAction *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(objectNames(created),
             QStringList({"action_newmath", "action_savemath", "action_openmath", "action_clearmath",
                          "action_showanswer", "action_printmath"}));
    QCOMPARE(texts(created), QStringList({"新建题目", "保存", "打开", "清空", "显示答案", "打印"}));

    QCOMPARE(m_ui.toolBar->objectName(), "toolBar");
    QCOMPARE(m_ui.toolBar->windowTitle(), "toolBar");
    QCOMPARE(m_host->toolBarArea(m_ui.toolBar), Qt::TopToolBarArea);
    // On the tool bar "打开" comes before "保存", the reverse of creation order.
    QCOMPARE(texts(m_ui.toolBar->actions()),
             QStringList({"新建题目", "打开", "保存", "清空", "显示答案", "打印"}));
    QCOMPARE(m_ui.toolBar->actions().first(), m_ui.action_newmath);
    QCOMPARE(m_ui.toolBar->actions().last(), m_ui.action_printmath);
}

void tst_MainWindowForm::nothingAddedToActionsOrWindow()
{
    for (QAction *action : m_ui.toolBar->actions()) {
        QVERIFY(action->icon().isNull());
        QVERIFY(action->shortcuts().isEmpty());
        QVERIFY(!action->isCheckable());
        QVERIFY(action->statusTip().isEmpty());
    }
    // The actions are only children of the host and sit on the tool bar; none is added to the
    // window itself.
    QVERIFY(m_host->actions().isEmpty());
    QCOMPARE(m_host->menuWidget(), nullptr);
    QCOMPARE(m_host->findChildren<QToolBar *>().size(), 1);
    QVERIFY(m_host->findChildren<QDockWidget *>().isEmpty());
    // statusBar() would create a bar if there were none, so identity with m_ui.statusbar shows
    // that the form's bar is the one in use.
    QCOMPARE(m_host->statusBar(), m_ui.statusbar);
    QCOMPARE(m_ui.statusbar->objectName(), "statusbar");
    QVERIFY(m_ui.statusbar->currentMessage().isEmpty());
}

void tst_MainWindowForm::centralAreaTree()
{
    QCOMPARE(m_host->centralWidget(), m_ui.centralwidget);
    QCOMPARE(m_ui.centralwidget->objectName(), "centralwidget");
    QCOMPARE(m_ui.centralwidget->layout(), m_ui.gridLayout_2);
    QCOMPARE(m_ui.gridLayout_2->objectName(), "gridLayout_2");
    QCOMPARE(m_ui.gridLayout_2->count(), 1);
    int row, column, rowSpan, columnSpan;
    m_ui.gridLayout_2->getItemPosition(0, &row, &column, &rowSpan, &columnSpan);
    // The scroll area is the only item and fills cell (0, 0) with a span of one row and one
    // column.
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 1, 1}));
    QCOMPARE(m_ui.gridLayout_2->itemAt(0)->widget(), m_ui.scrollArea);

    QCOMPARE(m_ui.scrollArea->objectName(), "scrollArea");
    QCOMPARE(m_ui.scrollArea->parentWidget(), m_ui.centralwidget);
    QVERIFY(m_ui.scrollArea->widgetResizable());
    QCOMPARE(m_ui.scrollArea->widget(), m_ui.scrollAreaWidgetContents);
    QCOMPARE(m_ui.scrollAreaWidgetContents->objectName(), "scrollAreaWidgetContents");
    // The scroll area sizes its resizable content widget to the space available.
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    // The content geometry is only final after the window is shown.
    QCOMPARE(m_ui.scrollAreaWidgetContents->geometry(), m_ui.scrollArea->viewport()->rect());
    QCOMPARE(m_ui.scrollAreaWidgetContents->layout(), m_ui.gridLayout);
    QCOMPARE(m_ui.gridLayout->objectName(), "gridLayout");
}

void tst_MainWindowForm::columnsFromTheLeftAndCreationOrder()
{
    QWidget *const columns[] = {m_ui.widget_col1, m_ui.widget_col2, m_ui.widget_col3,
                                m_ui.widget_col4, m_ui.widget_col5};
    QFormLayout *const layouts[] = {m_ui.formLayout_col1, m_ui.formLayout_col2, m_ui.formLayout_col3,
                                    m_ui.formLayout_col4, m_ui.formLayout_col5};
    for (int k = 0; k < 5; ++k) {
        const QString number = QString::number(k + 1);
        QCOMPARE(columns[k]->objectName(), "widget_col" + number);
        QCOMPARE(columns[k]->parentWidget(), m_ui.scrollAreaWidgetContents);
        QCOMPARE(columns[k]->layout(), layouts[k]);
        QCOMPARE(layouts[k]->objectName(), "formLayout_col" + number);
        int row, column, rowSpan, columnSpan;
        m_ui.gridLayout->getItemPosition(m_ui.gridLayout->indexOf(columns[k]), &row, &column, &rowSpan,
                                         &columnSpan);
        // Column k (0 based) is the widget in row 2, grid column k, spanning one cell.
        QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({2, k, 1, 1}));
    }
    for (int column = 0; column < 5; ++column) {
        // Rows 0 and 1 of the grid hold no items, so the columns are the only content.
        QCOMPARE(m_ui.gridLayout->itemAtPosition(0, column), nullptr);
        QCOMPARE(m_ui.gridLayout->itemAtPosition(1, column), nullptr);
    }

    // Creation order differs from left-to-right order; both the child list and the layout items
    // follow creation order.
    const QStringList creationOrder = {"widget_col1", "widget_col5", "widget_col3", "widget_col4", "widget_col2"};
    QStringList childOrder;
    for (QWidget *child : m_ui.scrollAreaWidgetContents->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        childOrder << child->objectName();
    QCOMPARE(childOrder, creationOrder);
    QStringList itemOrder;
    for (int i = 0; i < m_ui.gridLayout->count(); ++i)
        itemOrder << m_ui.gridLayout->itemAt(i)->widget()->objectName();
    QCOMPARE(itemOrder, creationOrder);
}

void tst_MainWindowForm::placeholderRow()
{
    QCOMPARE(m_ui.formLayout_col1->rowCount(), 1);
    // This combination is the alignment the form gives both placeholder labels.
    const Qt::Alignment alignment = Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter;
    QCOMPARE(m_ui.formLayout_col1->itemAt(0, QFormLayout::LabelRole)->widget(), m_ui.label);
    QCOMPARE(m_ui.formLayout_col1->itemAt(0, QFormLayout::FieldRole)->widget(), m_ui.label_2);
    for (QLabel *label : {m_ui.label, m_ui.label_2}) {
        QCOMPARE(label->text(), "TextLabel");
        QCOMPARE(label->alignment(), alignment);
        QCOMPARE(label->parentWidget(), m_ui.widget_col1);
    }
    QCOMPARE(m_ui.label->objectName(), "label");
    QCOMPARE(m_ui.label_2->objectName(), "label_2");
    for (QFormLayout *layout : {m_ui.formLayout_col2, m_ui.formLayout_col3, m_ui.formLayout_col4,
                                m_ui.formLayout_col5})
        QCOMPARE(layout->rowCount(), 0);
    // The placeholder pair is the only label in the scroll content.
    QCOMPARE(m_ui.scrollAreaWidgetContents->findChildren<QLabel *>().size(), 2);
}

void tst_MainWindowForm::textsGoThroughTranslationUnderMainWindow()
{
    MarkingTranslator translator;
    // The translator is active only during setupUi, and it is removed before this local goes out
    // of scope.
    QCoreApplication::installTranslator(&translator);
    QMainWindow host;
    Ui_MainWindow ui;
    ui.setupUi(&host);
    QCoreApplication::removeTranslator(&translator);

    // The prefix shows that each text went through the translator in the MainWindow context.
    QCOMPARE(host.windowTitle(), "[MainWindow]Tallyfold");
    QCOMPARE(texts(ui.toolBar->actions()),
             QStringList({"[MainWindow]新建题目", "[MainWindow]打开", "[MainWindow]保存",
                          "[MainWindow]清空", "[MainWindow]显示答案", "[MainWindow]打印"}));
    QCOMPARE(ui.label->text(), "[MainWindow]TextLabel");
    QCOMPARE(ui.label_2->text(), "[MainWindow]TextLabel");
    QCOMPARE(ui.toolBar->windowTitle(), "[MainWindow]toolBar");
}

QTEST_MAIN(tst_MainWindowForm)
#include "tst_mainwindowform.moc"
