/*
 * Gives Qt a widget face for a graph whose state lives in GraphControl. Property writes, feed
 * calls and the persistence calls all pass straight to the control, while the GraphHost overrides
 * are the way back: mode, time, drawing-area size, change notices and finished frames. The drawn
 * picture is held in a DrawingSurface and reaches the screen either through Qt's painting or
 * through a PictureOutput copy kept by the window system. The feed base is public so that a data
 * source can push values without knowing the widget; the host base is private so that outsiders
 * cannot act as the control.
 */
#pragma once

#include "graph/DrawingSurface.h"
#include "graph/GraphControl.h"
#include "graph/GraphFeed.h"
#include "graph/GraphHost.h"
#include "platform/PictureOutput.h"

#include <QWidget>

// A declaration is enough here because the set is only passed by reference.
class PropertySet;

// The scrolling two-line graph: line 1 (Value1, LineColor1) hangs from the top edge, line 2
// (Value2, LineColor2) rises from the bottom edge, over an optional moving grid. The logic is
// GraphControl's; this window draws its picture and forwards the mouse.
//
// A property browser finds each member's help text in the class info "help:<Member>" and the
// category in "category:<Member>".
class SuperGraph : public QWidget, public GraphFeed, private GraphHost {
    Q_OBJECT
    Q_CLASSINFO("TypeName", "Wiretach.SuperGraph")
    Q_CLASSINFO("help:Value1",
                "Adds a new value to the graph (and moves the graph one resolution to the left)")
    Q_CLASSINFO("help:BorderStyle", "Returns/sets the border style for an object.")
    Q_CLASSINFO("help:AutoRedraw",
                "Returns/sets the output from a graphics method to a persistent bitmap.")
    Q_CLASSINFO("help:BackColor",
                "Returns/sets the background color used to display text and graphics in an "
                "object.")
    Q_CLASSINFO("help:ForeColor",
                "Returns/sets the foreground color used to display text and graphics in an "
                "object.")
    Q_CLASSINFO("help:DrawMode",
                "Sets the appearance of output from graphics methods or of a Shape or Line "
                "control.")
    Q_CLASSINFO("help:DrawStyle", "Determines the line style for output from graphics methods.")
    Q_CLASSINFO("help:DrawWidth", "Returns/sets the line width for output from graphics methods.")
    Q_CLASSINFO("help:Picture", "Returns/sets a graphic to be displayed in a control.")
    Q_CLASSINFO("help:FillColor",
                "Returns/sets the color used to fill in shapes, circles, and boxes.")
    Q_CLASSINFO("help:MaskPicture",
                "Returns/sets the picture that specifies the clickable/drawable area of the "
                "control when BackStyle is 0 (transparent).")
    Q_CLASSINFO("help:MaskColor",
                "Returns/sets the color that specifies transparent areas in the MaskPicture.")
    Q_CLASSINFO("help:Automove",
                "When enabled, the graph updates it self, moving it to the left every "
                "[interval].")
    Q_CLASSINFO("help:GridMotion", "Defines if the grid should move with the graph or not!")
    Q_CLASSINFO("help:AutoupdateInterval",
                "Returns/sets the number of milliseconds between calls to a Timer control's "
                "Timer event.")
    Q_CLASSINFO("help:MousePointer",
                "Returns/sets the type of mouse pointer displayed when over part of an object.")
    Q_CLASSINFO("help:MouseIcon", "Sets a custom mouse icon.")
    Q_CLASSINFO("help:MouseDown",
                "Occurs when the user presses the mouse button while an object has the focus.")
    Q_CLASSINFO("help:MouseUp",
                "Occurs when the user releases the mouse button while an object has the focus.")
    Q_CLASSINFO("help:MouseMove", "Occurs when the user moves the mouse.")
    Q_CLASSINFO("category:Min", "Advanced")
    Q_CLASSINFO("category:Max", "Advanced")
    Q_CLASSINFO("category:AutoRedraw", "Advanced")
    Q_CLASSINFO("category:DrawWidth", "Advanced")
    Q_CLASSINFO("category:Automove", "Advanced")
    Q_CLASSINFO("category:Grid", "Advanced")
    Q_CLASSINFO("category:GridSize", "Advanced")
    Q_CLASSINFO("category:GridMotion", "Advanced")

    Q_PROPERTY(double Value1 READ Value1 WRITE setValue1)
    Q_PROPERTY(double Value2 READ Value2 WRITE setValue2)
    Q_PROPERTY(qint32 BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(qint32 Min READ Min WRITE setMin)
    Q_PROPERTY(qint32 Max READ Max WRITE setMax)
    Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE setAutoRedraw)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(qint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(qint32 DrawMode READ DrawMode WRITE setDrawMode)
    Q_PROPERTY(qint32 DrawStyle READ DrawStyle WRITE setDrawStyle)
    Q_PROPERTY(qint16 DrawWidth READ DrawWidth WRITE setDrawWidth)
    Q_PROPERTY(QByteArray Picture READ Picture WRITE setPicture)
    Q_PROPERTY(qint32 FillColor READ FillColor WRITE setFillColor)
    Q_PROPERTY(QByteArray MaskPicture READ MaskPicture WRITE setMaskPicture)
    Q_PROPERTY(qint32 MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(bool Automove READ Automove WRITE setAutomove)
    Q_PROPERTY(bool Solid READ Solid WRITE setSolid)
    Q_PROPERTY(bool Grid READ Grid WRITE setGrid)
    Q_PROPERTY(qint16 GridSize READ GridSize WRITE setGridSize)
    Q_PROPERTY(qint32 GridColor READ GridColor WRITE setGridColor)
    Q_PROPERTY(qint32 LineColor1 READ LineColor1 WRITE setLineColor1)
    Q_PROPERTY(qint32 LineColor2 READ LineColor2 WRITE setLineColor2)
    Q_PROPERTY(bool GridMotion READ GridMotion WRITE setGridMotion)
    Q_PROPERTY(qint32 AutoupdateInterval READ AutoupdateInterval WRITE setAutoupdateInterval)
    Q_PROPERTY(qint16 MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(QByteArray MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_PROPERTY(bool UserMode READ UserMode WRITE setUserMode)

public:
    // A parent given here owns the graph in the usual Qt way and deletes it with its other
    // children.
    explicit SuperGraph(QWidget* parent = nullptr);

    // The wrapper asks for no repaint itself; painting is left to the control and the host calls
    // below.
    void Reset() { m_control.Reset(); }
    void MoveGraph() { m_control.MoveGraph(); }
    void MakeGrid() { m_control.MakeGrid(); }

    double Value1() const { return m_control.Value1(); }
    // Writing this property is an action, not just a store: equal values are not filtered here, so
    // writing 5 twice passes 5 to the control twice.
    void setValue1(double value) override { m_control.setValue1(value); }
    double Value2() const { return m_control.Value2(); }
    void setValue2(double value) override { m_control.setValue2(value); }
    qint32 BorderStyle() const { return m_control.BorderStyle(); }
    // The parameter is wider than the 16 bits SurfaceProperties keeps, so a bad number stays
    // visible for a range check. Cut to 16 bits, 65537 would turn into 1 and look like a valid
    // style.
    void setBorderStyle(qint32 value) { m_control.setBorderStyle(value); }
    qint32 Min() const { return m_control.Min(); }
    void setMin(qint32 value) { m_control.setMin(value); }
    qint32 Max() const { return m_control.Max(); }
    // Part of the feed interface, as setMin is not marked to be, so a data source can move the
    // upper end of the scale as its values grow.
    void setMax(qint32 value) override { m_control.setMax(value); }
    bool AutoRedraw() const { return m_control.AutoRedraw(); }
    void setAutoRedraw(bool value) { m_control.setAutoRedraw(value); }
    qint32 BackColor() const { return m_control.BackColor(); }
    // Negative numbers are valid colours: ButtonFace is 0x8000000F, which is below zero as a
    // qint32. Plain colours have red in the low byte, so 0x0000FF is red and not blue.
    void setBackColor(qint32 value) { m_control.setBackColor(value); }
    qint32 ForeColor() const { return m_control.ForeColor(); }
    void setForeColor(qint32 value) { m_control.setForeColor(value); }
    qint32 DrawMode() const { return m_control.DrawMode(); }
    // SurfaceProperties limits this to 1 to 16; 13, the copy pen, is its default and 11 is the
    // mode that draws nothing.
    void setDrawMode(qint32 value) { m_control.setDrawMode(value); }
    qint32 DrawStyle() const { return m_control.DrawStyle(); }
    // The surface's limits are 0 to 6, where 5 is the transparent style.
    void setDrawStyle(qint32 value) { m_control.setDrawStyle(value); }
    qint16 DrawWidth() const { return m_control.DrawWidth(); }
    // The upper limit, 32767, is also the largest qint16, so in practice only zero and negative
    // widths fall outside the surface's range of 1 to 32767.
    void setDrawWidth(qint16 value) { m_control.setDrawWidth(value); }
    QByteArray Picture() const { return m_control.Picture(); }
    void setPicture(const QByteArray& value) { m_control.setPicture(value); }
    qint32 FillColor() const { return m_control.FillColor(); }
    void setFillColor(qint32 value) { m_control.setFillColor(value); }
    QByteArray MaskPicture() const { return m_control.MaskPicture(); }
    void setMaskPicture(const QByteArray& value) { m_control.setMaskPicture(value); }
    qint32 MaskColor() const { return m_control.MaskColor(); }
    void setMaskColor(qint32 value) { m_control.setMaskColor(value); }
    bool Automove() const { return m_control.Automove(); }
    void setAutomove(bool value) { m_control.setAutomove(value); }
    bool Solid() const { return m_control.Solid(); }
    void setSolid(bool value) { m_control.setSolid(value); }
    bool Grid() const { return m_control.Grid(); }
    void setGrid(bool value) { m_control.setGrid(value); }
    qint16 GridSize() const { return m_control.GridSize(); }
    // Also reachable through the feed interface, next to the values and the maximum.
    void setGridSize(qint16 value) override { m_control.setGridSize(value); }
    qint32 GridColor() const { return m_control.GridColor(); }
    void setGridColor(qint32 value) { m_control.setGridColor(value); }
    qint32 LineColor1() const { return m_control.LineColor1(); }
    void setLineColor1(qint32 value) { m_control.setLineColor1(value); }
    qint32 LineColor2() const { return m_control.LineColor2(); }
    void setLineColor2(qint32 value) { m_control.setLineColor2(value); }
    bool GridMotion() const { return m_control.GridMotion(); }
    void setGridMotion(bool value) { m_control.setGridMotion(value); }
    qint32 AutoupdateInterval() const { return m_control.AutoupdateInterval(); }
    void setAutoupdateInterval(qint32 value) { m_control.setAutoupdateInterval(value); }
    qint16 MousePointer() const { return m_control.MousePointer(); }
    // The value 99 is the custom pointer, which goes together with the image in MouseIcon.
    void setMousePointer(qint16 value) { m_control.setMousePointer(value); }
    QByteArray MouseIcon() const { return m_control.MouseIcon(); }
    void setMouseIcon(const QByteArray& value) { m_control.setMouseIcon(value); }

    // The host's mode: user mode (running) unless a form designer edits the graph.
    bool UserMode() const { return m_userMode; }
    // Only the flag changes: the control is not told and nothing is repainted. The new mode counts
    // from the next time the control asks userMode().
    void setUserMode(bool value) { m_userMode = value; }

    void UserControl_InitProperties() { m_control.UserControl_InitProperties(); }
    // Loads through the control directly, not through the setters above, so a change to one of
    // those wrappers does not affect loading.
    void UserControl_ReadProperties(const PropertySet& set) {
        m_control.UserControl_ReadProperties(set);
    }
    // Fills the caller's set in place. It is const, so saving goes through the control's const
    // side only.
    void UserControl_WriteProperties(PropertySet& set) const {
        m_control.UserControl_WriteProperties(set);
    }

    // Lets a data source fit its work to the visible width; it is the same number the control gets
    // from scaleWidth().
    double graphWidthPixels() const override { return scaleWidth(); }
    // The public twins of scaleWidth() and scaleHeight(), which are protected here and come from a
    // private base, so outside code cannot call them.
    float ScaleWidth() const { return scaleWidth(); }
    float ScaleHeight() const { return scaleHeight(); }
    const GraphControl& control() const { return m_control; }
    void setPartialRedraws(bool enabled) { m_control.setPartialRedraws(enabled); }
    // Off: every frame is drawn through QPainter, the reference for the direct pixel writes.
    void setDirectPixels(bool enabled) {
        // Switch the surface first, so that the redraw asked for next already uses the new way of
        // drawing.
        m_surface.setDirectPixels(enabled);
        // The picture still holds pixels from the other way of drawing. Without a full redraw, a
        // step that repaints only changed columns could leave both kinds side by side.
        m_control.invalidatePicture();
    }
    // Where the window system can keep and scroll a copy of the picture itself, a step sends it
    // the changed columns only. The factory is asked when the graph is first shown; without
    // one, or when it gives none, the picture is painted through Qt.
    void setOutputFactory(PictureOutput::Factory factory) {
        // Call this before the first show, since that is when the factory is asked.
        m_output.setFactory(std::move(factory));
    }
    // Tells which of the two ways to the screen is in use; false means that Qt paints the picture.
    bool scrollsInWindowSystem() const { return m_output.active(); }
    // The persistent picture, the size of the drawing area.
    const QImage& picture() const { return m_surface.image(); }
    // Like picture(), this hands out a reference into the window: it ends with the window, and
    // later frames change what it shows.
    const DrawingSurface& drawingSurface() const { return m_surface; }

    // Mouse codes passed with the mouse events.
    static constexpr short LeftButton = 1, RightButton = 2, MiddleButton = 4;
    // The codes are bits and can be combined: Shift with Alt gives 1 + 4 = 5, and the left and
    // right buttons together give 3.
    static constexpr short ShiftMask = 1, CtrlMask = 2, AltMask = 4;

Q_SIGNALS:
    // The host saves the persisted property set again.
    void propertyChanged(const QString& name);
    // The three mouse signals must keep one signature, because emitMouse takes each as the same
    // type of member pointer.
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);
    void MouseMove(short Button, short Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Qt may show and hide a window many times, so work meant for the first show has to be told
    // apart from later ones.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // The graph's host side; protected so that a test can watch what gets painted.
    bool userMode() const override { return m_userMode; }
    bool onScreen() const override;
    // Needs 64 bits: a signed 32-bit count of nanoseconds would overflow after about 2.1 seconds.
    qint64 nowNs() const override;
    // With a direct connection the receiver runs inside the property write that caused the notice,
    // before the setter returns.
    void markChanged(const QString& name) override { Q_EMIT propertyChanged(name); }
    // The contents margins are left out, so a widget 200 pixels wide with a margin of 1 on each
    // side reports 198.
    float scaleWidth() const override { return float(contentsRect().width()); }
    float scaleHeight() const override { return float(contentsRect().height()); }
    // Width goes both ways between control and window, while height is only read; there is no
    // matching call to set it.
    void setScaleWidth(int width) override;
    void surfaceChanged() override;
    // The three arguments are borrowed for the call. Whatever a later paint event needs must be
    // copied or already be drawn into the picture.
    void paintFrame(const GraphFrame& frame, const SurfaceProperties& surface,
                    const GraphDamage& damage) override;
    void refresh() override;

private:
    void capWidth();
    // Takes a set of buttons and not one, because Qt reports no single button for a move, only
    // those held down.
    static short buttonCode(Qt::MouseButtons buttons);
    // Qt's modifier flags are large bit values that do not fit a short, so they have to be mapped
    // to the masks above, not cast.
    static short shiftCode(Qt::KeyboardModifiers modifiers);
    // The signal is passed as a member pointer so that press, release and move can share one
    // translation of the event.
    void emitMouse(QMouseEvent* event, void (SuperGraph::*signal)(short, short, float, float),
                   short button);

    // Built first of the members, so its constructor must not reach the surface, the mode flag or
    // the output through the host calls. The widget base exists by then, so asking for the size
    // works. It is also destroyed last.
    GraphControl m_control;
    DrawingSurface m_surface;
    // A graph runs unless a designer says otherwise.
    bool m_userMode = true;
    // Members are destroyed in reverse order, so the output is gone before the picture in
    // m_surface.
    PictureOutput m_output; // after the picture it shows
    // A default QRect is null, so a new window starts with nothing waiting to be shown.
    QRect m_unshown;        // what the copy holds that its window does not show yet
};
