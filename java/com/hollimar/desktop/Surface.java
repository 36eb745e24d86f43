package com.hollimar.desktop;

/**
 * The drawing surface's size and where a point of the game's design area lies on it. The game
 * widens its 960x640 design area along one axis to the surface's aspect ratio and shows it whole,
 * so a design point (origin bottom left) maps to surface pixels (origin top left) by one scale.
 */
public record Surface(int width, int height) {
    public static final float DESIGN_WIDTH = 960;
    public static final float DESIGN_HEIGHT = 640;

    /** Surface pixels per design point. */
    public float scale() {
        boolean wider = (float) width / DESIGN_WIDTH > (float) height / DESIGN_HEIGHT;
        return wider ? height / DESIGN_HEIGHT : width / DESIGN_WIDTH;
    }

    /** A position of a script: design points, or surface pixels when it says so. */
    public record Position(float x, float y, boolean pixels) {
        /** "X,Y" in design points or "X,Ypx" in surface pixels. */
        public static Position parse(String text) {
            boolean pixels = text.endsWith("px");
            String[] parts = (pixels ? text.substring(0, text.length() - 2) : text).split(",", -1);
            if (parts.length != 2) {
                throw new IllegalArgumentException("a position is X,Y in design points or X,Ypx in pixels, not " + text);
            }
            return new Position(coordinate(parts[0], text), coordinate(parts[1], text), pixels);
        }

        private static float coordinate(String part, String text) {
            try {
                float value = Float.parseFloat(part.trim());
                if (Float.isFinite(value)) {
                    return value;
                }
            } catch (NumberFormatException bad) {
                // refused below
            }
            throw new IllegalArgumentException("a position is X,Y in design points or X,Ypx in pixels, not " + text);
        }
    }

    /** The surface pixel of a position: x, then y from the top. */
    public float[] pixels(Position position) {
        if (position.pixels()) {
            return new float[] {position.x(), position.y()};
        }
        float scale = scale();
        return new float[] {position.x() * scale, height - position.y() * scale};
    }
}
