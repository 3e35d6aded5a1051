#pragma once

#include "graph/GraphSamples.h"
#include "graph/RedrawPlanner.h"
#include "graph/SurfaceProperties.h"

#include <QTimer>

class GraphHost;
class PropertySet;

// The graph control without its window: the two series, every property, the scroll timer
// Timer1, the redraws and the persisted property set. The host gives it a surface to draw on.
class GraphControl {
public:
    explicit GraphControl(GraphHost& host);
    GraphControl(const GraphControl&) = delete;
    GraphControl& operator=(const GraphControl&) = delete;

    // Empties both series (all samples 0) for the present width; no redraw.
    void Reset();
    // One scroll step, then a redraw.
    void MoveGraph();
    // Draws the grid over the present picture.
    void MakeGrid();

    double Value1() const { return m_value1; }
    void setValue1(double value); // failures go to the caller
    double Value2() const { return m_value2; }
    void setValue2(double value); // failures end it silently
    qint32 BorderStyle() const { return m_surface.BorderStyle; }
    void setBorderStyle(qint32 value);
    qint32 Min() const { return m_min; }
    void setMin(qint32 value);
    qint32 Max() const { return m_max; }
    void setMax(qint32 value);
    bool AutoRedraw() const { return m_surface.AutoRedraw; }
    void setAutoRedraw(bool value);
    qint32 BackColor() const { return m_surface.BackColor; }
    void setBackColor(qint32 value);
    qint32 ForeColor() const { return m_surface.ForeColor; }
    void setForeColor(qint32 value);
    qint32 DrawMode() const { return m_surface.DrawMode; }
    void setDrawMode(qint32 value);
    qint32 DrawStyle() const { return m_surface.DrawStyle; }
    void setDrawStyle(qint32 value);
    qint16 DrawWidth() const { return m_surface.DrawWidth; }
    void setDrawWidth(qint16 value);
    QByteArray Picture() const { return m_surface.Picture; }
    void setPicture(const QByteArray& value);
    qint32 FillColor() const { return m_surface.FillColor; }
    void setFillColor(qint32 value);
    QByteArray MaskPicture() const { return m_surface.MaskPicture; }
    void setMaskPicture(const QByteArray& value);
    qint32 MaskColor() const { return m_surface.MaskColor; }
    void setMaskColor(qint32 value);
    bool Automove() const { return m_automove; }
    void setAutomove(bool value);
    bool Solid() const { return m_solid; }
    void setSolid(bool value);
    bool Grid() const { return m_grid; }
    void setGrid(bool value);
    qint16 GridSize() const { return m_gridSize; }
    void setGridSize(qint16 value);
    qint32 GridColor() const { return m_gridColor; }
    void setGridColor(qint32 value);
    qint32 LineColor1() const { return m_lineColor1; }
    void setLineColor1(qint32 value);
    qint32 LineColor2() const { return m_lineColor2; }
    void setLineColor2(qint32 value);
    bool GridMotion() const { return m_gridMotion; }
    void setGridMotion(bool value);
    qint32 AutoupdateInterval() const { return m_interval; }
    void setAutoupdateInterval(qint32 value);
    qint16 MousePointer() const { return m_surface.MousePointer; }
    void setMousePointer(qint16 value);
    QByteArray MouseIcon() const { return m_surface.MouseIcon; }
    void setMouseIcon(const QByteArray& value);

    qint32 GridOffset() const { return m_gridOffset; }
    const GraphSamples& samples() const { return m_samples; }
    const SurfaceProperties& surface() const { return m_surface; }
    bool timerEnabled() const { return m_timerEnabled; }
    const QTimer& Timer1() const { return m_timer; }

    // A new control in a form designer: the defaults, series for the present width.
    void UserControl_InitProperties();
    // A stored control: every key with its default, straight into the fields.
    void UserControl_ReadProperties(const PropertySet& set);
    // Every key with its default; values equal to their defaults are left out.
    void UserControl_WriteProperties(PropertySet& set) const;
    // The window's size changed: timer state, the 1600-pixel width cap, redraw.
    void UserControl_Resize();
    // The picture was changed from outside (resized, palette); the next redraw paints it whole.
    void invalidatePicture() { m_planner.invalidate(); }
    // Off: every redraw paints the whole picture, as a reference for the partial ones.
    void setPartialRedraws(bool enabled) { m_planner.setEnabled(enabled); }
    // The graph left the screen: its timer stops, and the steps it would have taken are taken
    // when a value comes in, before anything that changes what a step does (a reset, a resize,
    // the timer's settings, the grid's spacing) and when it is shown again, so nothing wakes
    // the program for it.
    void hidden();
    // The graph came back on screen: takes the steps due, lets the timer go on at the moments
    // it kept all along and paints the picture as it stands now. true when the timer runs.
    bool shown();
    // The timer's tick: one step. Public so that a test can fire it at a moment it chooses.
    void Timer1_Timer();

    static constexpr int MaxWidth = 1600;
    static constexpr int SetNotPermitted = 387;

private:
    void DrawGraph(RedrawPlanner::Cause cause = RedrawPlanner::Cause::Redraw);
    // MoveGraph at a given drawing width.
    void step(qint64 width);
    GraphScene scene() const;
    qint64 widthInPixels() const;
    void markChanged(const char* name);
    template <typename T> void setAndRedraw(T& field, T value, const char* name);
    void setTimerEnabled(bool enabled);
    void syncTimer(bool restart);
    bool stepping() const { return m_timerEnabled && m_interval > 0; }
    qint64 intervalNs() const { return qint64(m_interval) * 1000000; }
    // While hidden: the steps the timer would have taken by now.
    void catchUp();
    void restartHiddenSchedule();
    static qint16 toInt16(qint32 value);

    GraphHost& m_host;
    GraphSamples m_samples;
    SurfaceProperties m_surface;
    RedrawPlanner m_planner;
    GraphFrame m_frame; // the last redraw's primitives; its storage serves the next
    QTimer m_timer;
    bool m_timerEnabled = false;
    qint32 m_interval = 0;
    qint64 m_nextDueNs = 0; // the running timer's next step, on the host's clock
    // While hidden the timer is stopped; its steps are counted from when the next one was due,
    // at the drawing width they were due at.
    bool m_hidden = false;
    qint64 m_hiddenFirstDueNs = 0;
    qint64 m_hiddenSteps = 0;
    qint64 m_hiddenWidth = 0;

    // A control starts with every field zero or false.
    double m_value1 = 0;
    double m_value2 = 0;
    qint32 m_min = 0;
    qint32 m_max = 0;
    bool m_automove = false;
    bool m_solid = false;
    bool m_grid = false;
    qint16 m_gridSize = 0;
    qint32 m_gridColor = 0;
    qint32 m_lineColor1 = 0;
    qint32 m_lineColor2 = 0;
    bool m_gridMotion = false;
    qint32 m_gridOffset = 0;
};
