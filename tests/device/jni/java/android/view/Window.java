package android.view;

import standin.Calls;

public class Window {
    private int flags;

    public void setFlags(int flags, int mask) {
        Calls.add("setFlags " + flags + " " + mask);
        this.flags = (this.flags & ~mask) | (flags & mask);
    }

    public int flags() {
        return flags;
    }
}
