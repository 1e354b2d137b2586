package android.widget;

import android.content.Context;
import standin.Calls;

public class Toast {
    public static final int LENGTH_SHORT = 0;
    public static final int LENGTH_LONG = 1;

    private final String text;
    private final int duration;

    private Toast(String text, int duration) {
        this.text = text;
        this.duration = duration;
    }

    public static Toast makeText(Context context, CharSequence text, int duration) {
        Calls.add("makeText " + context + " " + text + " " + duration);
        return new Toast(text.toString(), duration);
    }

    public void show() {
        Calls.add("show " + text + " " + duration);
    }
}
