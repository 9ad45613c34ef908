# Sources of src/album
