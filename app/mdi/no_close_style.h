#pragma once
// The title-bar style of the MDI children: the style in force, without the close button. Qt draws a
// close button beside any minimise and maximise buttons; the children may not be closed, so the
// button is neither drawn nor hit.
#include <QProxyStyle>

class NoCloseButtonStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& position,
                                     const QWidget* widget) const override;
};

// The one instance the children share (owned by the application).
QStyle* ChildTitleBarStyle();
