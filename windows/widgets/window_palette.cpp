/*
 * Builds the windows' light palette in layers, where a later call overwrites an earlier one:
 * shades derived from one grey, then roles set for all colour groups, then exceptions for single
 * groups.
 */
#include "windows/widgets/window_palette.h"

namespace talviro {

QPalette windowPalette()
{
    const QColor face(239, 239, 239);
    // QPalette derives the bevel shades, the disabled texts and the other groups from the button face.
    QPalette palette(face);
    palette.setColor(QPalette::Window, face);
    // Without a group, setColor writes Active, Inactive and Disabled alike, so the black here also
    // replaces the derived disabled text colour.
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    palette.setColor(QPalette::Link, QColor(0, 0, 238));
    palette.setColor(QPalette::LinkVisited, QColor(85, 26, 139));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(48, 140, 198));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, Qt::white);
    // Has to follow the black set for all groups above, or disabled texts would look like enabled
    // ones.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    // Disabled fields take the window's grey instead of white.
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    return palette;
}

} // namespace talviro
