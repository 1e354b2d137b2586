package org.hoverbirds.engine;

/** A step of native code that runs once, on the thread that calls run(). */
final class NativeStep implements Runnable {
    private long step;

    NativeStep(long step) {
        this.step = step;
    }

    /** Hands the step over once; 0 after that. */
    synchronized long take() {
        long taken = step;
        step = 0;
        return taken;
    }

    @Override
    public void run() {
        long taken = take();
        if (taken != 0) runStep(taken);
    }

    private static native void runStep(long step);
}
