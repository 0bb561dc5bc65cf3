#include "app/mdi/no_close_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>

void NoCloseButtonStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const
{
    if (control == CC_TitleBar) {
        if (const auto* titleBar = qstyleoption_cast<const QStyleOptionTitleBar*>(option)) {
            QStyleOptionTitleBar without(*titleBar);
            without.subControls &= ~SC_TitleBarCloseButton;
            QProxyStyle::drawComplexControl(control, &without, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect NoCloseButtonStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                         SubControl subControl, const QWidget* widget) const
{
    if (control == CC_TitleBar && subControl == SC_TitleBarCloseButton)
        return {};
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QStyle::SubControl NoCloseButtonStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                             const QPoint& position, const QWidget* widget) const
{
    const SubControl hit = QProxyStyle::hitTestComplexControl(control, option, position, widget);
    return control == CC_TitleBar && hit == SC_TitleBarCloseButton ? SC_None : hit;
}

QStyle* ChildTitleBarStyle()
{
    static NoCloseButtonStyle* style = nullptr;
    if (!style) {
        style = new NoCloseButtonStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}
