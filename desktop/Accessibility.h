// SPDX-FileCopyrightText: 2026 Quillmere
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QAbstractButton;
class QLabel;
class QTabBar;
class QWidget;

// What a screen reader is told about the controls whose plain Qt description says too little.

// The box's accessible name is its own accessibleName where set, else the label's text, whatever it
// reads at the moment, and each is
// reported as related to the other (the box labelled by the label). Unlike a buddy, this leaves
// the label inert: clicking it does not reach the box and it adds no mnemonic.
void labelControl(QAbstractButton *box, QLabel *label);

// The label is reported as labelling `control`, so that a screen reader takes it as that control's
// and does not read it out again with the window.
void describeAsLabelOf(QLabel *label, QWidget *control);

// The box is named by its accessibleName where set, else by its text, and described only by its
// accessibleDescription, never by its tooltip.
void describeAsBox(QAbstractButton *box);

// The label is reported as a link named by its text, whose press action runs `press`.
void describeAsLink(QLabel *label, std::function<void()> press);

// The widget is reported as a chart, named and described by its accessibleName and
// accessibleDescription, with no inner parts for a reader to wander into.
void describeAsChart(QWidget *chart);

// The widget is reported as a group of its own, a panel named and described by its
// accessibleName and accessibleDescription, which a reader speaks when the group takes the focus.
// Its parts are not reported: the name and description tell all of it, once.
void describeAsGroup(QWidget *group);

// The bar's tabs are reported as page tabs, the current one focused only while the bar has the
// focus, and carrying the bar's accessible description.
void describeAsTabBar(QTabBar *bar);

// The widget is reported as a notification named by its accessibleName: screen readers speak one
// as soon as it is shown.
void describeAsNotification(QWidget *notice);

// The widget is reported as a picture.
void describeAsPicture(QWidget *picture);
