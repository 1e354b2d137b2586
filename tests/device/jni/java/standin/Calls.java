package standin;

import java.util.ArrayList;
import java.util.List;

/** What the stand-in Android classes were asked, in order, with the thread that asked. */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();

    public static synchronized void add(String call) {
        String thread = Thread.currentThread().getName().equals("ui") ? "ui" : "main";
        calls.add(thread + ": " + call);
    }

    /** The calls so far, one a line; the list starts again empty. */
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }
}
