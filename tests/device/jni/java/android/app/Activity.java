package android.app;

import android.content.Context;
import android.view.Window;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import standin.Calls;

/** An activity whose UI thread, "ui", runs the queued steps when runUiSteps() says so. */
public class Activity extends Context {
    private static final ExecutorService uiThread =
            Executors.newSingleThreadExecutor(r -> {
                Thread thread = new Thread(r, "ui");
                thread.setDaemon(true);
                return thread;
            });
    private static final List<Runnable> queued = new ArrayList<>();

    private final Context application = new Context("application context");
    private Window window = new Window();

    public Activity() {
        super("stand-in activity");
    }

    public Context getApplicationContext() {
        Calls.add("getApplicationContext");
        return application;
    }

    public Window getWindow() {
        Calls.add("getWindow");
        return window;
    }

    public void loseWindow() {
        window = null;
    }

    public void runOnUiThread(Runnable step) {
        Calls.add("runOnUiThread");
        synchronized (queued) {
            queued.add(step);
        }
    }

    /** Runs every queued step on the UI thread, in order, and waits for them. */
    public static void runUiSteps() throws Exception {
        List<Runnable> steps;
        synchronized (queued) {
            steps = new ArrayList<>(queued);
            queued.clear();
        }
        List<Future<?>> done = new ArrayList<>();
        for (Runnable step : steps) {
            done.add(uiThread.submit(() -> {
                try {
                    step.run();
                } catch (RuntimeException error) {
                    Calls.add("uncaught " + error.getMessage());
                }
            }));
        }
        for (Future<?> future : done) future.get();
    }
}
