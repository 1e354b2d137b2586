package org.hoverbirds.engine;

import android.app.Activity;

/** The engine's player class, as far as the bridge needs it. */
public class HoverPlayer {
    public static Activity currentActivity = new Activity();
}
